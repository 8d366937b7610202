#pragma once

#include "scene/Layers.h"

namespace scene {

/// The altar and the recipe over the grid of all items, and the result card. It starts hidden, and covers the whole
/// screen, so that no item can be worn, upgraded or used up behind a choice.
void BuildMergeScreen(const Layers& layers);

} // namespace scene
