/*
 * Reads the equipment tables into vectors when InitDataOnStart runs. Each GetDataFromTable steps a
 * TableReader through its table and appends what it finds in the order the rows arrive, so a
 * position in a vector stands for a row or a level. Column 0 is left unread throughout. A bad cell
 * throws out of the reader and ends the whole load.
 */
#include "game/data/tables/ItemTables.h"

#include "game/data/Limits.h"
#include "game/data/tables/TableReader.h"

#include <numeric>

namespace game {
namespace {

/// The running sums.
std::vector<float> InitListIncremental(std::vector<float> costs) {
    // The output may overwrite the input here: prices 5, 7, 9 become 5, 12, 21.
    std::partial_sum(costs.begin(), costs.end(), costs.begin());
    return costs;
}

} // namespace

void DataAbilityTypeItem::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "AbilityTypeItem"); table.NextRow();) {
        AbilityTypeItem.push_back({table.Real(1), table.Amount(2, kLargestStat)});
    }
}

void DataSystemTypeItem::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "SystemItemType"); table.NextRow();) {
        SystemTypeItem.push_back({table.Real(1), table.Real(2)});
    }
}

void DataUnlockAbilityByRank::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "UnlockAbilityByRank"); table.NextRow();) {
        // The row gets its list even when every cell is 0, so that later rows keep their
        // positions.
        std::vector<TablePair>& unlocks = UnlockAbilityByRank.emplace_back();
        for (int rank = 1; rank < table.ColumnCount(); ++rank) {
            if (const float ability = table.Real(rank); ability != 0) {
                unlocks.push_back({static_cast<float>(rank), ability});
            }
        }
    }
}

void DataItemInformation::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "ItemInformation"); table.NextRow();) {
        ItemInformationData item;
        item.NameItem = table.Text(1);
        item.IDType = table.Real(2);
        item.System = table.Real(3);
        item.IDUnlockAbility = table.Real(4);
        ListItemInformationData.push_back(std::move(item));
    }
}

void DataEquipmentAbility::GetDataFromTable(const std::string& connectionString) {
    // Starting from fifteen empty lists drops what an earlier read left, and gives each rank a
    // list even if the table has no column for it.
    ListAbilityByRank.assign(kRankCount, {});
    TableReader reader(connectionString, table);
    // One column before the ranks plus fifteen ranks makes sixteen at most; a further one would
    // index past the last list.
    reader.Require(reader.ColumnCount() <= kRankCount + 1, "has more columns than there are ranks");
    for (int level = 0; reader.NextRow(); ++level) {
        for (int rank = 1; rank < reader.ColumnCount(); ++rank) {
            const float bonus = reader.Amount(rank, kLargestStat);
            // Rank 1 keeps levels 0 to 9 and rank 3 keeps 0 to 29, while the last rank keeps every
            // row. Cells beyond a rank's levels are dropped, yet they have been read above and so
            // must still hold valid amounts.
            if (level < rank * kLevelsPerRank || rank == kRankCount) {
                At(ListAbilityByRank, rank - 1).push_back(bonus);
            }
        }
    }
}

void DataItemUpgradeCost::GetDataFromTable(const std::string& connectionString) {
    TableReader table(connectionString, "ItemUpgradeCost");
    while (table.NextRow()) {
        ListItemUpgradeCost.push_back(table.Amount(1, kLargestAmount));
        ListItemUpgradeRecipe.push_back(table.Amount(2, kLargestAmount));
    }
    table.Require(!ListItemUpgradeCost.empty(), "has no rows");
    ListCostIncremental = InitListIncremental(ListItemUpgradeCost);
    ListRecipeIncremental = InitListIncremental(ListItemUpgradeRecipe);
}

void DataItemInitializer::InitDataOnStart(const std::string& connectString) {
    ReadTables(connectString, DataAbilityTypeItem, DataSystemTypeItem, DataUnlockAbilityByRank, DataItemInformation);
    // These are not passed to ReadTables, which would replace each holder with a default one and
    // lose its table name.
    for (DataEquipmentAbility* bonuses : EquipmentAbilities()) {
        bonuses->GetDataFromTable(connectString);
    }
    ReadTables(connectString, DataItemUpgradeCost);

    log::Info("Length_1: {}", DataAbilityTypeItem.AbilityTypeItem.size());
    log::Info("Length_2: {}", DataSystemTypeItem.SystemTypeItem.size());
    log::Info("Length_3: {}", DataUnlockAbilityByRank.UnlockAbilityByRank.size());
    log::Info("Length_4: {}", DataItemInformation.ListItemInformationData.size());
    log::Info("Length_5: {}", DataNecklaceAbility.ListAbilityByRank.front().size());
}

} // namespace game
