#pragma once

#include "scene/Layers.h"

namespace scene {

/// The hero with his controls and the camera that follows him. The answer is his object.
Object& BuildHero(const Layers& layers);
/// The countdown after his death. It covers what the home screen holds so far, such as the level notice.
void BuildRevival(const Layers& layers, Object& hero);

} // namespace scene
