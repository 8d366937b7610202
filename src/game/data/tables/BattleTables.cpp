#include "game/data/tables/BattleTables.h"

#include "game/data/tables/TableReader.h"

namespace game {

void RewardEnemyData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "RewardEnemy"); table.NextRow();) {
        ListRewardEnemyModelData.push_back({table.Integer(0), table.Real(1), table.Real(2)});
    }
}

void EnemyInformationData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "EnemyAbility"); table.NextRow();) {
        ListEnemyInformationModelData.push_back(
            {table.Integer(0), table.Integer(1), table.Real(2), table.Real(3), table.Integer(4)});
    }
}

void WaveSpawnEnemyData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "WaveSpawnEnemy"); table.NextRow();) {
        ListWaveSpawnEnemyModelData.push_back(
            {table.Integer(0), table.Integer(1), table.Integer(2), table.Integer(3), table.Integer(4)});
    }
}

void LevelSpawnEnemyData::GetDataFromTable(const std::string& connectionString) {
    constexpr int kWaveSlots = 15;
    for (TableReader table(connectionString, "LevelSpawnEnemy"); table.NextRow();) {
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
        if (const int level = table.Integer(1); level != 0) {
            ListMapData.front().push_back(level);
        }
    }
}

void PlayerExpToLevelUpData::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "PlayerExpToLevelUp"); table.NextRow();) {
        ListExpRequire.push_back(table.Real(1));
    }
}

void DataItemDrop::GetDataFromTable(const std::string& connectionString) {
    for (TableReader table(connectionString, "ItemDrop", TableReader::Trace::None); table.NextRow();) {
        ListItemDrop.push_back({table.Integer(1), table.Integer(2), table.Integer(3), table.Integer(4)});
    }
}

void DataUpgradeAbilityCost::GetDataFromTable(const std::string& connectionString) {
    TableReader table(connectionString, "UpgradeAbilityCost");
    while (table.NextRow()) {
        ListUpgradeAbilityCost.push_back({table.Real(1), table.Real(2), table.Real(3)});
    }
    table.Require(ListUpgradeAbilityCost.size() >= 2, "has fewer than 2 rows");
    log::Info("length cost: {}", ListUpgradeAbilityCost[1][1]);
}

void DataMapSpawnEnemyInitializer::InitDataOnStart(const std::string& connectString) {
    ReadTables(connectString, RewardEnemyData, EnemyInformationData, WaveSpawnEnemyData, LevelSpawnEnemyData,
               MapSpawnEnemyData, PlayerExpToLevelUpData);
}

void DataUpgradeAbilityInitializer::InitDataOnStart(const std::string& connectString) {
    ReadTables(connectString, DataUpgradeAbilityCost);
}

} // namespace game
