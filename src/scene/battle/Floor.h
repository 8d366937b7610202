#pragma once

#include "scene/Layers.h"

namespace scene {

/// The floor's tiles, and the spawner of the four warnings that mark them.
void BuildFloor(const Layers& layers);

} // namespace scene
