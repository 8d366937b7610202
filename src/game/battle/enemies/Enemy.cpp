/*
 * Connects an enemy to the hero and applies his hits to it. CreateContext has to run first,
 * because DealDamage works on the context it builds. A hit lowers the health, spawns its effect,
 * updates the health bar and floats the damage numbers, and a kill is then passed on through the
 * context's isAlive flag, which the states read.
 */
#include "game/battle/enemies/Enemy.h"

#include "engine/World.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/widgets/DamageText.h"
#include "game/widgets/GoldDropSpawner.h"
#include "game/widgets/HealthSlider.h"

#include <algorithm>

namespace game {
namespace {

constexpr Color kPhysicColor{1, 1, 1, 1};
constexpr Color kAttributeColor{1, 0, 1, 1};

} // namespace

void Enemy::CreateContext(Object& self) {
    Object& target = self.GetWorld().FindByTag("Player");
    _context = std::make_unique<EnemyContext>(EnemyContext{.collider = _links.collider,
                                                           .animator = _links.animator,
                                                           .target = target,
                                                           .transform = self,
                                                           .hero = target.Require<PlayerStateMachine>()});
}

bool Enemy::DealDamage(PlayerDamage playerDamage, AttackState attackState) {
    EnemyContext& context = Context();
    Health& health = context.health;
    const float physical = playerDamage.PhysicDamageOf(attackState);
    health.Current = std::max(0.F, health.Current - physical);
    // Each part stops at zero: with 50 health, 30 physical leaves 20 and 40 by attribute leaves 0,
    // not -20.
    health.Current = std::max(0.F, health.Current - playerDamage.attributeDamage);

    if (attackState == AttackState::Normal) {
        GoldDropSpawner::Instance().SpawnNormalHitEffect(context.transform.WorldPosition());
    } else {
        ++context.debuffState.numberOfSkillHit;
        GoldDropSpawner::Instance().SpawnSkillHitEffect(context.transform.WorldPosition());
    }
    _links.health.SetValueSlider(health.Current, health.Quantity);
    if (playerDamage.attributeDamage != 0) {
        ActiveDamageAtributeAnim(playerDamage.attributeDamage);
    }
    if (playerDamage.physicDamage != 0) {
        ActiveDamageAnim(physical);
    }

    // OnHealthGone is asked only at zero health, and a kind that answers false there stays alive
    // and touchable.
    if (health.Current > 0 || !OnHealthGone()) {
        return false;
    }
    // The state machine turns to Die on a later frame; switching the collider off now does not
    // wait for that.
    context.isAlive = false;
    context.SetTouchable(false);
    return true;
}

void Enemy::ActiveDamageAnim(float damage) {
    ShowFloatingNumber(Context().transform, damage, kPhysicColor);
}

void Enemy::ActiveDamageAtributeAnim(float damage) {
    ShowFloatingNumber(Context().transform, damage, kAttributeColor);
}

} // namespace game
