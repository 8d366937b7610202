#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/data/saves/SaveRecords.h"
#include "game/profile/BookAddProperty.h"
#include "game/profile/ElementalAttributes.h"
#include "game/profile/ItemHolder.h"
#include "game/profile/ItemInformation.h"
#include "game/profile/PropertyUpgradeElement.h"

namespace game {

/// The cell of each equipment slot. A slot counts only while its cell is shown.
using SlotMap = std::map<TypeItem, ItemHolder*>;

/// What the player owns and has bought: abilities, stats and the inventory, with their two files. Every change of the
/// inventory sorts it, saves it once and marks its grid to be rebuilt.
class PlayerProfile : public Component, public SingleInstance<PlayerProfile> {
public:
    /// Every item, worn or not, in display order.
    const ItemList& ListItemInformation() const { return _listItemInformation; }
    void AddItemInformationToList(ItemPtr item);
    void AddListItemInformationToList(const ItemList& items);
    void RemoveInformationFromList(const ItemPtr& item);
    /// Removes and adds any number of items as one change. If one of `removed` is not in the inventory, that is logged,
    /// nothing changes and the answer is false.
    bool ExchangeItems(const ItemList& removed, const ItemList& added);
    /// Makes an item without adding it.
    static ItemPtr SpawnItemInformation(RankItem rankItem, int index, int level, ItemState itemState);
    /// The worn items.
    ItemList GetAllUnEquipItem() const;

    /// Highest first; equal items keep their order. None of them rebuilds the grid or saves.
    void SortListItemInformationByRank();
    void SortListItemInformationByLevel();
    void SortListItemInformationByType();
    using Sort = void (PlayerProfile::*)();
    /// Sorts the inventory so now, and after every change from now on, and has the grid rebuilt.
    void SortBy(Sort sort);
    /// Has the inventory grid rebuilt, once, late in this frame.
    static void InitializeAllItemObject();

    void SaveItemJsonFile() const;
    void SavePlayerInformation() const;

    // These stay the same objects for the whole run, so the hero and the panels may keep references to them.
    // NOLINTBEGIN(readability-identifier-naming)
    AbilityMap AbilityProperties;
    game::ElementalAttributes ElementalAttributes;
    game::BookAddProperty BookAddProperty;
    SlotMap TypeItemInformation;
    // NOLINTEND(readability-identifier-naming)

protected:
    /// Loads the abilities and the currencies, or makes those of a new player, and works out the base stats.
    void LoadPlayerInformation();
    /// Loads the inventory, or makes that of a new player, sorted by rank.
    void LoadInventory();

private:
    void CreatePlayerStats(const PlayerStats& attack, const PlayerStats& health, const PlayerStats& regen);
    void Refresh();

    ItemList _listItemInformation;
    Sort _sort = &PlayerProfile::SortListItemInformationByRank;
};

} // namespace game
