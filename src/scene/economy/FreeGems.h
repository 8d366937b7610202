#pragma once

#include "scene/economy/ShopScreen.h"

namespace scene {

/// The first card of the daily deals.
void BuildFreeGems(const Layers& layers, const ShopScreen& shop);

} // namespace scene
