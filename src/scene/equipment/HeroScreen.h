#pragma once

#include "scene/Layers.h"

namespace scene {

/// The training ground that covers the character screen: the hero cards over the talent trees, and the unlock popup.
/// It starts slid out.
void BuildHeroScreen(const Layers& layers, Object& characterRoot);

} // namespace scene
