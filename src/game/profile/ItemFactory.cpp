/*
 * Builds items from the data tables and turns them back into save records. New and loaded items
 * take the same path: a new one is first written as a record, so both meet the same checks. The
 * record's numbers are checked before they serve as positions in the tables. The catalogue row
 * then leads to the kind, the icon and the unlocks, while rank and level lead to the bonus.
 */
#include "game/profile/ItemFactory.h"

#include "game/data/tables/ItemTables.h"
#include "game/data/tables/TableReader.h"
#include "game/profile/Ranks.h"

namespace game {
namespace {

/// The error is worded for the player, who reads it when a save is refused. `table` holds the bounds, when one does.
void RequireBetween(std::string_view what, int value, int first, std::ptrdiff_t last, std::string_view table = {}) {
    // Both ends are allowed. An empty table gives a last value of -1, so every number is refused.
    if (value >= first && value <= last) {
        return;
    }
    if (table.empty()) {
        throw Error(fmt::format("an item has {} {}, which is not from {} to {}", what, value, first, last));
    }
    throw Error(fmt::format("an item has {} {}, which table {} in {} does not hold: it allows {} to {}", what, value,
                            table, kDatabaseName, first, last));
}

// The index is checked here for records being read and for records being made, so neither can
// reach past the catalogue.
const ItemInformationData& CatalogueRow(int index) {
    const auto& rows = DataItemInitializer::Instance().DataItemInformation.ListItemInformationData;
    RequireBetween("row", index, 0, std::ssize(rows) - 1, "ItemInformation");
    return At(rows, index);
}

// Name, type, system and unlock row are copied from the catalogue, so a record agrees with the
// tables in use when it is made.
ItemDataJson MakeRecord(int index, RankItem rank, int level, int maxLevel, ItemState state) {
    const ItemInformationData& row = CatalogueRow(index);
    return {.IdInformation = index,
            .NameItem = row.NameItem,
            .IdType = static_cast<int>(row.IDType),
            .IdSystem = static_cast<int>(row.System),
            .IdUnlockAbility = static_cast<int>(row.IDUnlockAbility),
            .ItemState = static_cast<int>(state),
            .Rank = static_cast<int>(rank),
            .Level = level,
            .MaxLevel = maxLevel};
}

// In a row of the item types, the key is the kind and the value is the number of its icon.
TypeItem KindOf(TablePair kindAndIcon) {
    return static_cast<TypeItem>(static_cast<int>(kindAndIcon.Key));
}

const DataEquipmentAbility& BonusTable(TypeItem kind) {
    const DataItemInitializer& tables = DataItemInitializer::Instance();
    // The kind's value is the position in this array, so the order has to follow TypeItem. A new
    // kind needs its table added at the matching place.
    const std::array byKind = {&tables.DataWeaponAbility, &tables.DataNecklaceAbility, &tables.DataGloveAbility,
                               &tables.DataArmorAbility,  &tables.DataBeltAbility,     &tables.DataShoesAbility};
    return *At(byKind, kind, "the item kinds");
}

// Ranks count from 1 and rows from 0, so rank 1 reads row 0. The list that comes back is indexed
// by level directly, starting at level 0.
const std::vector<float>& BonusesByLevel(TypeItem kind, RankItem rank) {
    return At(BonusTable(kind).ListAbilityByRank, static_cast<int>(rank) - 1, "the ranks");
}

// Each cell pairs a rank with a position in the ability table. A cell of 3 and 7 makes rank 3
// unlock the ability at position 7, with that row's value as its amount. If a rank occurs twice in
// a row, the later cell wins.
ItemUnlockAbility GetAbilityByRankData(const std::vector<TablePair>& row) {
    const auto& abilities = DataItemInitializer::Instance().DataAbilityTypeItem.AbilityTypeItem;
    ItemUnlockAbility unlocks;
    for (const TablePair cell : row) {
        const TablePair ability = At(abilities, cell.Value, "the item abilities");
        unlocks.Dictionary[static_cast<RankItem>(static_cast<int>(cell.Key))] = {
            static_cast<AbilityUnlock>(static_cast<int>(ability.Key)), ability.Value};
    }
    return unlocks;
}

} // namespace

ItemFactory::ItemFactory(Links links) : _sprites(std::move(links)) {}

// Icons are numbered from 1, so the last number equals the size: with four pictures for a kind,
// icon 4 passes and icon 5 is refused. It needs the tables to be loaded.
void ItemFactory::CheckIcons() const {
    for (const TablePair row : DataItemInitializer::Instance().DataSystemTypeItem.SystemTypeItem) {
        const auto icon = static_cast<int>(row.Value);
        RequireTable(icon <= std::ssize(_sprites.dictionaryIconItem.at(KindOf(row))), "SystemItemType",
                     fmt::format("refers to icon {}, which does not exist", icon));
    }
}

// The highest level is derived from the rank here, whereas a loaded item brings its own in its
// record.
ItemPtr ItemFactory::InitItemInformation(int index, RankItem rankItem, int level, ItemState itemState) const {
    return InitItemInformationFromJsonData(MakeRecord(index, rankItem, level, MaxLevelInRank(rankItem), itemState));
}

ItemPtr ItemFactory::InitItemInformationFromJsonData(const ItemDataJson& itemDataJson) const {
    const DataItemInitializer& tables = DataItemInitializer::Instance();
    const auto& kinds = tables.DataSystemTypeItem.SystemTypeItem;
    const auto& unlockRows = tables.DataUnlockAbilityByRank.UnlockAbilityByRank;
    // What the catalogue says of the item is taken from it, as every save writes it: the file's copy may disagree.
    const ItemInformationData& row = CatalogueRow(itemDataJson.IdInformation);
    RequireBetween("state", itemDataJson.ItemState, 0, static_cast<int>(ItemState::Unequip));
    // Ranks start at 1. This must come before the bonus lookup below, which uses the rank less one
    // as a row.
    RequireBetween("rank", itemDataJson.Rank, 1, kRankCount);

    const TablePair kindAndIcon = At(kinds, row.IDType - 1, "the item types");
    const auto kind = KindOf(kindAndIcon);
    const auto rank = static_cast<RankItem>(itemDataJson.Rank);
    // The last position in the bonus list is the highest level allowed: a list of 11 entries
    // covers levels 0 to 10. The level itself is then held to this maximum, which keeps its own
    // lookup inside the list.
    RequireBetween("highest level", itemDataJson.MaxLevel, 0, std::ssize(BonusesByLevel(kind, rank)) - 1,
                   BonusTable(kind).table);
    RequireBetween("level", itemDataJson.Level, 0, itemDataJson.MaxLevel);

    // Several ranks can share a background, so the pictures go by the rank's group. Groups count
    // from 1, and the lists from 0.
    const int group = GetIndexFromRank(rank) - 1;
    return std::make_shared<ItemInformation>(ItemInformation{
        .IDInformation = itemDataJson.IdInformation,
        .NameItem = row.NameItem,
        .ItemState = static_cast<ItemState>(itemDataJson.ItemState),
        .TypeItem = kind,
        .RankItem = rank,
        .LevelItem = itemDataJson.Level,
        .MaxLevelItem = itemDataJson.MaxLevel,
        .ItemVisual = {.RankBackground = At(_sprites.listBackgroundRank, group),
                       .RankTypeBackground = At(_sprites.listTypeBackgroundRank, group),
                       .IconItem = At(_sprites.dictionaryIconItem.at(kind), kindAndIcon.Value - 1, "the item icons"),
                       .IconTypeItem = At(_sprites.listTypeIconItem, kind)},
        .ItemProperty = {GetBonusAbilityInRankAndLevel(kind, rank, itemDataJson.Level)},
        .ItemUnlockAbility = GetAbilityByRankData(At(unlockRows, row.IDUnlockAbility - 1, "the unlock rows")),
    });
}

// Rank, level, highest level and state come from the item, and the rest is read again from the
// catalogue through its index. Loading the record gives an equal item as long as the tables stay
// the same.
ItemDataJson ItemFactory::ToJsonData(const ItemInformation& item) {
    return MakeRecord(item.IDInformation, item.RankItem, item.LevelItem, item.MaxLevelItem, item.ItemState);
}

// Weapons, necklaces and gloves add attack, and the other kinds add health. The amount is the
// table's entry for that level, not a sum over the levels below it.
ItemBonus ItemFactory::GetBonusAbilityInRankAndLevel(TypeItem typeItem, RankItem rankItem, int currentLevel) {
    const bool addsAttack =
        typeItem == TypeItem::Weapon || typeItem == TypeItem::Necklace || typeItem == TypeItem::Glove;
    return {addsAttack ? Ability::ATTACK : Ability::HEALTH,
            At(BonusesByLevel(typeItem, rankItem), currentLevel, "the item levels")};
}

} // namespace game
