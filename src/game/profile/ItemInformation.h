#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/Enums.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// NOLINTBEGIN(readability-identifier-naming)
namespace game {

struct ItemVisual {
    engine::Sprite RankBackground;
    engine::Sprite RankTypeBackground;
    engine::Sprite IconItem;
    engine::Sprite IconTypeItem;
};

struct ItemBonus {
    /// `ATTACK` or `HEALTH`.
    Ability Key{};
    float Value = 0;
};

struct ItemProperty {
    /// What the item gives the hero while it is worn.
    ItemBonus BonusAbility;
};

struct UnlockBonus {
    AbilityUnlock Key{};
    float Value = 0;
};

/// What an item lists for each rank. No stat reads it.
struct ItemUnlockAbility {
    std::map<RankItem, UnlockBonus> Dictionary;
};

/// One piece of equipment. The inventory, the slots and the open screens share it, and tell items apart by identity.
struct ItemInformation {
    void UpgradeAbility(float levelItem, float bonus) {
        LevelItem = static_cast<int>(levelItem);
        ItemProperty.BonusAbility.Value = bonus;
    }
    void DownGradeAbility(float bonus) { UpgradeAbility(0, bonus); }
    bool IsWorn() const { return ItemState == game::ItemState::Unequip; }

    /// The position of its row in the item table.
    int IDInformation = 0;
    std::string NameItem;
    game::ItemState ItemState{};
    game::TypeItem TypeItem{};
    game::RankItem RankItem = game::RankItem::Normal;
    /// Both levels count from 0 and are shown plus one.
    int LevelItem = 0;
    int MaxLevelItem = 0;
    game::ItemVisual ItemVisual;
    game::ItemProperty ItemProperty;
    game::ItemUnlockAbility ItemUnlockAbility;
};

using ItemPtr = std::shared_ptr<ItemInformation>;
using ItemList = std::vector<ItemPtr>;

} // namespace game
// NOLINTEND(readability-identifier-naming)
