#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/data/tables/BattleTables.h"

namespace game {

/// Gives the hero an item for a level-up, on those levels of the map that the drop table lists.
class ItemDropManager : public Component, public SingleInstance<ItemDropManager> {
public:
    void InitDataOnStart(const std::string& connectString);
    /// `level` is a position in the map, counted from 0.
    void CheckExistDropLevel(int level) const;
    void DropNewItem(const ModelItemDropData& modelItemDropData) const;

    game::DataItemDrop DataItemDrop; // NOLINT(readability-identifier-naming)
};

} // namespace game
