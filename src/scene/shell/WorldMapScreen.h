#pragma once

#include "game/shell/DungeonMapProperty.h"
#include "scene/Layers.h"

namespace scene {

/// By `DungeonId`. They are 980 x 340, and dark on the left for text.
constexpr std::array<const char*, kDungeonCount> kDungeonBanners{"world/card-1", "world/card-2", "world/card-3"};

/// The World Map tab's panel: the drawn map and the list of dungeons.
Object& BuildWorldMapScreen(const Layers& layers);

} // namespace scene
