/*
 * Supplies the measurements and moves that enemy states share: surveying the fight, choosing
 * points near the hero, turning and walking. Positions are read afresh from the two objects on
 * each call, so a state that wants a fixed target has to keep the result itself.
 */
#include "game/battle/enemies/EnemyContext.h"

#include "engine/World.h"
#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/ScreenProperty.h"
#include "game/battle/hero/PlayerStateMachine.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kChaseDeadBand = 0.1F;
constexpr float kFarthestBlink = 1.5F;
constexpr float kLeastBlinkRise = 0.1F;
constexpr float kMostBlinkRise = 0.5F;

float DrawSigned(Random& random, float least, float most) {
    const float size = random.Range(least, most);
    return random.Range(0, 2) == 1 ? size : -size;
}

} // namespace

Random& EnemyContext::GetRandom() const {
    return transform.GetWorld().GetDevice().random;
}

Situation EnemyContext::Survey() const {
    return {.healthShare = health.Current / health.Quantity,
            .distanceToHero = DistanceToHero(),
            .isHeroAttacking = hero.IsInState(PlayerStateMachine::PlayerState::Attack)};
}

Vec2 EnemyContext::InFrontOfHero(float distance) const {
    const Vec2 position = target.WorldPosition();
    const float x = position.x + (target.Scale().x > 0 ? distance : -distance);
    // Only x is clamped; the height is the hero's own, even if he is off the floor.
    return {std::clamp(x, ScreenProperty::LEFT_SCREEN, ScreenProperty::RIGHT_SCREEN), position.y};
}

Vec2 EnemyContext::DrawBlinkOffset(float nearest) const {
    const float x = DrawSigned(GetRandom(), nearest, kFarthestBlink);
    return {x, DrawSigned(GetRandom(), kLeastBlinkRise, kMostBlinkRise)};
}

void EnemyContext::SetTouchable(bool touchable) const {
    collider.SetEnabled(touchable);
}

void EnemyContext::ChangeScaleX(ArtFacing art, float deadBand) const {
    const float towardsHero = target.WorldPosition().x - transform.WorldPosition().x;
    const Vec2 scale = transform.Scale();
    // Art that faces left looks right when its x scale is negative, so the sign is compared with
    // the art's side.
    const bool looksRight = (scale.x > 0) == (art == ArtFacing::Right);
    // With a dead band of 0.1, an enemy looking right ignores a hero 0.05 to its left but turns at
    // 0.3. In a chase this keeps it from flipping back and forth while he is almost straight above
    // or below.
    if (looksRight ? towardsHero < -deadBand : towardsHero > deadBand) {
        transform.SetScale({-scale.x, scale.y});
    }
}

void EnemyContext::Chase(ArtFacing art, float speed) const {
    ChangeScaleX(art, kChaseDeadBand);
    MoveTowards(target.WorldPosition(), speed);
}

void EnemyContext::MoveTowards(Vec2 position, float speed) const {
    // The qualifier is needed, because the plain name would find this member function. At speed
    // 0.6, a frame of 0.02 seconds moves it 0.012.
    transform.SetWorldPosition(engine::MoveTowards(transform.WorldPosition(), position, speed * FrameTime()));
}

bool IsHero(const Collider& collider) {
    return collider.Owner().tag == "Player";
}

} // namespace game
