#pragma once

#include "scene/Layers.h"

namespace scene {

/// The hero with his controls, the camera that follows him and his revival. The answer is his object.
Object& BuildHero(const Layers& layers);

} // namespace scene
