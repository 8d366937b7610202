#pragma once

#include "scene/economy/ShopScreen.h"

namespace scene {

/// The shop's gold section and the popup that confirms an exchange.
void BuildGoldBundles(const Layers& layers, const ShopScreen& shop);

} // namespace scene
