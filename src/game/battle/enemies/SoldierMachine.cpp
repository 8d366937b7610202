#include "game/battle/enemies/SoldierMachine.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "game/battle/waves/SpawnEnemyManager.h"

namespace game {

void Bounty::PayGold(const Object& soldier) const {
    const Vec2 point = soldier.GetWorld().GetCamera().WorldToViewport(soldier.WorldPosition());
    SpawnEnemyManager::Instance().SpawnCoin(point, gold);
}

void Bounty::PayExp() const {
    SpawnEnemyManager::Instance().OnRewardExp(exp);
}

} // namespace game
