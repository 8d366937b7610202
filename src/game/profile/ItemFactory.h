#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/data/saves/SaveRecords.h"
#include "game/profile/ItemInformation.h"

namespace game {

/// The one place where items are made. It adds them nowhere, and a row, rank or level that does not exist is an error.
class ItemFactory : public Component, public SingleInstance<ItemFactory> {
public:
    struct Links {
        /// For each kind, its icons by icon number.
        std::map<TypeItem, std::vector<Sprite>> dictionaryIconItem;
        /// These two go by rank group.
        std::vector<Sprite> listBackgroundRank;
        std::vector<Sprite> listTypeBackgroundRank;
        /// By kind.
        std::vector<Sprite> listTypeIconItem;
    };
    explicit ItemFactory(Links links);

    /// Refuses item tables that name an icon which the game does not have.
    void CheckIcons() const;

    /// `index` is a position in the item table.
    ItemPtr InitItemInformation(int index, RankItem rankItem, int level = 0,
                                ItemState itemState = ItemState::Equip) const;
    ItemPtr InitItemInformationFromJsonData(const ItemDataJson& itemDataJson) const;
    /// The record that a save file holds for the item.
    static ItemDataJson ToJsonData(const ItemInformation& item);
    static ItemBonus GetBonusAbilityInRankAndLevel(TypeItem typeItem, RankItem rankItem, int currentLevel);

private:
    Links _sprites;
};

} // namespace game
