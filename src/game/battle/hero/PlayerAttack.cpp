#include "game/battle/hero/PlayerAttack.h"

#include "game/battle/enemies/Enemy.h"
#include "game/battle/hero/PlayerStateMachine.h"

#include <cmath>

namespace game {
namespace {

constexpr Vec2 kNormalReach{1.35F, 0.35F};
constexpr Vec2 kSkillReach{1.65F, 0.6F};

} // namespace

bool PlayerAttack::AttackAllEnemies(float scale, Vec2 posAttack, AttackState attackState) {
    log::Info("Length list enemy: {}", listEnemyToAttack.size());
    _playerStateMachine.LifeSteal();

    const Vec2 reach = attackState == AttackState::Normal ? kNormalReach : kSkillReach;
    bool hasHit = false;
    for (const Ref<Collider>& collider : std::exchange(listEnemyToAttack, {})) {
        if (!collider) {
            continue;
        }
        const Vec2 offset = collider->Owner().WorldPosition() - posAttack;
        const float ahead = offset.x * scale;
        auto* enemy = collider->Owner().Get<Enemy>();
        if (enemy != nullptr && ahead >= 0 && ahead <= reach.x && std::abs(offset.y) <= reach.y) {
            enemy->DealDamage(_playerStateMachine.Damage(), attackState);
            hasHit = true;
        }
    }
    return hasHit;
}

} // namespace game
