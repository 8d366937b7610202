#pragma once

#include "scene/Layers.h"

#include <array>

namespace scene {

/// The battlefield's top, middle and bottom pictures.
using Backgrounds = std::array<SpriteView*, 3>;

Backgrounds BuildBackgrounds(const Layers& layers);

} // namespace scene
