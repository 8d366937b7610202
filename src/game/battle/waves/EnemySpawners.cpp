/*
 * Takes enemies from the pool by tag, remembers them in a list of references, and gives the two
 * common kinds their health, attack and rewards from the tables. A reference whose enemy has gone
 * tests false, which is how the list tells who is left.
 */
#include "game/battle/waves/EnemySpawners.h"

#include "game/battle/enemies/EnemyStateMachine.h"
#include "game/battle/enemies/RangeEnemyStateMachine.h"
#include "game/data/tables/BattleTables.h"
#include "game/widgets/ObjectPooler.h"

#include <algorithm>

namespace game {
namespace {

template <class Machine>
void Arm(const Object* soldier, const EnemyInformationModelData& row) {
    if (soldier == nullptr) {
        return;
    }
    const auto& rewards = DataMapSpawnEnemyInitializer::Instance().RewardEnemyData.ListRewardEnemyModelData;
    // `IndexReward` counts from 1, so 1 takes the first reward.
    const RewardEnemyModelData& reward = At(rewards, row.IndexReward - 1, "the enemy rewards");
    soldier->Require<Machine>().InitHealthAndAttack(row.Hp, row.Attack, reward.Gold, reward.Exp);
}

} // namespace

bool Spawner::CheckAnyEnemyAlive() const {
    return std::any_of(_listEnemySpawn.begin(), _listEnemySpawn.end(),
                       [](const Ref<Object>& enemy) { return static_cast<bool>(enemy); });
}

void Spawner::ClearListEnemy() {
    // The list is emptied before the first enemy is destroyed, so anything that this sets off
    // finds no enemies tracked here.
    for (const Ref<Object>& enemy : std::exchange(_listEnemySpawn, {})) {
        if (enemy) {
            enemy->Destroy();
        }
    }
}

Object* Spawner::Spawn(const std::string& tag, Vec2 position) {
    // Entries of enemies that have gone are dropped at each spawn, so the list does not grow with
    // every wave.
    std::erase_if(_listEnemySpawn, [](const Ref<Object>& enemy) { return !enemy; });
    Object* enemy = ObjectPooler::Instance().SpawnFromPool(tag, position, _parent);
    _listEnemySpawn.emplace_back(enemy);
    return enemy;
}

void EnemySpawner::SpawnEnemy(Vec2 position, const EnemyInformationModelData& row) {
    Arm<EnemyStateMachine>(Spawn("Enemy", position), row);
}

void RangeEnemySpawner::SpawnEnemy(Vec2 position, const EnemyInformationModelData& row) {
    Arm<RangeEnemyStateMachine>(Spawn("ArrowEnemy", position), row);
}

} // namespace game
