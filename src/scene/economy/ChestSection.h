#pragma once

#include "scene/Layers.h"

namespace scene {

/// Fills the shop's section with the four chests, and builds the screen that opens them.
void BuildChests(const Layers& layers, Object& section);

} // namespace scene
