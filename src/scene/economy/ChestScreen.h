/*
 * Gives the chest section its prize screen, built around a ten-draw offer.
 */
#pragma once

#include "game/economy/chests/GachaRewardScreen.h"
#include "scene/Layers.h"

namespace scene {

GachaRewardScreen& BuildChestScreen(const Layers& layers, GachaItem& tenDraw);

} // namespace scene
