#pragma once

#include "game/widgets/ResourceElementMyBag.h"
#include "scene/kit/Kit.h"

namespace scene {

constexpr float kResourceTileSize = 150;
constexpr const char* kResourceTileBackground = "rooms/plaque-1";
constexpr const char* kGemTileBackground = "rooms/plaque-3";

/// Its labels are "Amount" and "Note". The note is too long for the tile, so it is hidden.
ResourceElementMyBag& BuildResourceTile(Object& parent, std::string name,
                                        const Anchors& place = kit::Centre(0, 0, kResourceTileSize, kResourceTileSize));

} // namespace scene
