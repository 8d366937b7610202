#pragma once

#include "scene/economy/ShopScreen.h"

namespace scene {

/// The carousel of starter packs, the gem packs, and the popup that follows the purchase of either.
void BuildShopPacks(const Layers& layers, const ShopScreen& shop);

} // namespace scene
