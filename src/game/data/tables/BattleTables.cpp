/*
 * Copies the battle tables and the ability prices from the database into vectors, one record for
 * each row and in row order, so that row number n sits at index n - 1. The initializers pass their
 * member tables to `ReadTables`, and each table then reads itself through a `TableReader`, which
 * is told the limits for amounts and counts. References from one table to another are stored as
 * they stand, and `CheckTables` judges them once everything is loaded.
 */
#include "game/data/tables/BattleTables.h"

#include "game/data/Limits.h"
#include "game/data/tables/TableReader.h"

#include <limits>

namespace game {
namespace {

/// Experience is saved as a whole number.
constexpr float kLargestExp = 2e9F;
/// Far more than the field has room for.
constexpr int kMostEnemiesInWave = 1000;

} // namespace

// Rows are appended and nothing is cleared first, so a second call would double the table. Columns
// count from 0 here.
void RewardEnemyData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "RewardEnemy"); table.NextRow();) {
        ListRewardEnemyModelData.push_back(
            {table.Integer(0), table.Amount(1, kLargestAmount), table.Amount(2, kLargestExp)});
    }
}

void EnemyInformationData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "EnemyAbility"); table.NextRow();) {
        ListEnemyInformationModelData.push_back({table.Integer(0), table.Integer(1), table.Amount(2, kLargestAmount),
                                                 table.Amount(3, kLargestAmount, TableReader::Zero::Refused),
                                                 table.Integer(4)});
    }
}

void WaveSpawnEnemyData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "WaveSpawnEnemy"); table.NextRow();) {
        ListWaveSpawnEnemyModelData.push_back({table.Integer(0), table.Integer(1), table.Integer(2),
                                               table.Count(3, kMostEnemiesInWave), table.Integer(4)});
    }
}

// Columns 1 to 15 are the wave slots. A slot below 1 is empty and leaves no gap: 3, 0, 5 becomes
// {3, 5}.
void LevelSpawnEnemyData::GetDataFromTable(const std::string& connectionString) {
    constexpr int kWaveSlots = 15;
    for (TableReader table(connectionString, "LevelSpawnEnemy"); table.NextRow();) {
        // Added before any slot is read, so a row without waves still takes its place and later
        // levels keep their numbers.
        std::vector<int>& waves = ListLevelData.emplace_back();
        for (int column = 1; column <= kWaveSlots; ++column) {
            if (const int wave = table.Integer(column); wave >= 1) {
                waves.push_back(wave);
            }
        }
    }
}

void MapSpawnEnemyData::GetDataFromTable(const std::string& connectionString) {
    ListMapData.resize(2);
    for (TableReader table(connectionString, "MapSpawnEnemyInCommon"); table.NextRow();) {
        // Only 0 marks an empty slot. A negative number is kept, and `CheckBattle` refuses it.
        if (const int level = table.Integer(1); level != 0) {
            ListMapData.front().push_back(level);
        }
    }
}

void PlayerExpToLevelUpData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "PlayerExpToLevelUp"); table.NextRow();) {
        // The hero's bar shows the experience as a part of this.
        ListExpRequire.push_back(table.Amount(1, kLargestExp, TableReader::Zero::Refused));
    }
}

void DataItemDrop::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "ItemDrop", TableReader::Trace::None); table.NextRow();) {
        ListItemDrop.push_back(
            {table.Count(1, std::numeric_limits<int>::max()), table.Integer(2), table.Integer(3), table.Integer(4)});
    }
}

void DataUpgradeAbilityCost::GetDataFromTable(const std::string& connectionString) {
    TableReader table(connectionString, "UpgradeAbilityCost");
    while (table.NextRow()) {
        ListUpgradeAbilityCost.push_back(
            {table.Amount(1, kLargestAmount), table.Amount(2, kLargestAmount), table.Amount(3, kLargestAmount)});
    }
    // This has to come before the log line below, which reads the second row.
    table.Require(ListUpgradeAbilityCost.size() >= 2, "has fewer than 2 rows");
    // Its rows are the levels that an ability can reach.
    table.Require(ListUpgradeAbilityCost.size() <= static_cast<std::size_t>(kLargestStat) + 1,
                  fmt::format("has more than {} rows", static_cast<int>(kLargestStat) + 1));
    log::Info("length cost: {}", ListUpgradeAbilityCost[1][1]);
}

void DataMapSpawnEnemyInitializer::InitDataOnStart(const std::string& connectString) {
    // Inside the class these names mean the members, not the structs that share their names.
    ReadTables(connectString, RewardEnemyData, EnemyInformationData, WaveSpawnEnemyData, LevelSpawnEnemyData,
               MapSpawnEnemyData, PlayerExpToLevelUpData);
}

void DataUpgradeAbilityInitializer::InitDataOnStart(const std::string& connectString) {
    ReadTables(connectString, DataUpgradeAbilityCost);
}

} // namespace game
