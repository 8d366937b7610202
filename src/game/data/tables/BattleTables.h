#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

#include <array>
#include <string>
#include <vector>

// The tables of the battle and of the hero's growth. A reference to another table is a row number counted from 1.
// NOLINTBEGIN(readability-identifier-naming)
namespace game {

struct RewardEnemyModelData {
    int Index = 0;
    float Gold = 0;
    float Exp = 0;
};

struct EnemyInformationModelData {
    int Index = 0;
    /// A `TypeEnemy`, or a number that names none.
    int Type = 0;
    float Attack = 0;
    float Hp = 0;
    int IndexReward = 0;
};

struct WaveSpawnEnemyModelData {
    int Index = 0;
    int Type = 0;
    int IDEnemy = 0;
    int NumberEnemy = 0;
    /// 0: the next wave waits for an empty field. 1: it comes on a timer.
    int ConditionNextWave = 0;
};

struct ModelItemDropData {
    int Level = 0;
    /// Items `StartIndex` to `EndIndex - 1` can drop.
    int StartIndex = 0;
    int EndIndex = 0;
    int Rank = 0;
};

struct RewardEnemyData {
    std::vector<RewardEnemyModelData> ListRewardEnemyModelData;
    void GetDataFromTable(const std::string& connectionString);
};

struct EnemyInformationData {
    std::vector<EnemyInformationModelData> ListEnemyInformationModelData;
    void GetDataFromTable(const std::string& connectionString);
};

struct WaveSpawnEnemyData {
    std::vector<WaveSpawnEnemyModelData> ListWaveSpawnEnemyModelData;
    void GetDataFromTable(const std::string& connectionString);
};

struct LevelSpawnEnemyData {
    /// The wave numbers of each level.
    std::vector<std::vector<int>> ListLevelData;
    void GetDataFromTable(const std::string& connectionString);
};

struct MapSpawnEnemyData {
    /// The level numbers of each map. There are two maps, and the second is empty.
    std::vector<std::vector<int>> ListMapData;
    void GetDataFromTable(const std::string& connectionString);
};

struct PlayerExpToLevelUpData {
    /// The experience that finishes each hero level.
    std::vector<float> ListExpRequire;
    void GetDataFromTable(const std::string& connectionString);
};

struct DataItemDrop {
    std::vector<ModelItemDropData> ListItemDrop;
    void GetDataFromTable(const std::string& connectionString);
};

struct DataUpgradeAbilityCost {
    /// For each ability level the gold for health, attack and regeneration, which is not the order of `Ability`.
    std::vector<std::array<float, 3>> ListUpgradeAbilityCost;
    void GetDataFromTable(const std::string& connectionString);
};

/// Holds the six battle tables, which are read at start-up and never change.
class DataMapSpawnEnemyInitializer : public Component, public SingleInstance<DataMapSpawnEnemyInitializer> {
public:
    void InitDataOnStart(const std::string& connectString);

    game::RewardEnemyData RewardEnemyData;
    game::EnemyInformationData EnemyInformationData;
    game::WaveSpawnEnemyData WaveSpawnEnemyData;
    game::LevelSpawnEnemyData LevelSpawnEnemyData;
    game::MapSpawnEnemyData MapSpawnEnemyData;
    game::PlayerExpToLevelUpData PlayerExpToLevelUpData;
};

/// Holds the prices of the ability levels.
class DataUpgradeAbilityInitializer : public Component, public SingleInstance<DataUpgradeAbilityInitializer> {
public:
    void InitDataOnStart(const std::string& connectString);

    game::DataUpgradeAbilityCost DataUpgradeAbilityCost;
};

} // namespace game
// NOLINTEND(readability-identifier-naming)
