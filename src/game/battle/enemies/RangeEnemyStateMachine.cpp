#include "game/battle/enemies/RangeEnemyStateMachine.h"

#include "game/battle/ScreenProperty.h"
#include "game/battle/enemies/AttackDrivers.h"
#include "game/battle/enemies/CommonStates.h"

namespace game {
namespace {

using Key = RangeEnemyStateKey;
using RangeEnemyShowUpState = ShowUpState<Key, ArtFacing::Right>;
using RangeEnemyDieState = DieState<Key>;

class RangeEnemyIdleState final : public TimedState<Key> {
public:
    explicit RangeEnemyIdleState(RangeEnemyContext& context)
        : TimedState(context, Key::Idle, {.trigger = "Idle", .seconds = 3}) {}

    void EnterState() override {
        TimedState::EnterState();
        _context.ChangeScaleX(ArtFacing::Right);
    }

private:
    static constexpr float kTooClose = 0.5F;

    Key NextAfterTime() override {
        const bool shoots = _context.DistanceToHero() > kTooClose || _previousState == Key::Blink;
        _previousState = shoots ? Key::Attack : Key::Blink;
        return _previousState;
    }

    Key _previousState = Key::Idle;
};

class RangeEnemyBlinkState final : public BlinkState<Key> {
public:
    explicit RangeEnemyBlinkState(RangeEnemyContext& context) : BlinkState(context, kVanishSeconds, Key::Idle) {}

private:
    static constexpr float kVanishSeconds = 0.45F;
    static constexpr float kNearest = 0.5F;

    Vec2 CalculateNewPosition() const override {
        const Vec2 hero = _context.target.WorldPosition();
        const Vec2 beside = hero + _context.DrawBlinkOffset(kNearest);
        const float ownY = _context.transform.WorldPosition().y;
        const bool isInside = beside.x >= ScreenProperty::LEFT_SCREEN && beside.x <= ScreenProperty::RIGHT_SCREEN;
        const bool mayRise = ownY >= ScreenProperty::DOWN_SCREEN && ownY <= ScreenProperty::UP_SCREEN;
        return {isInside ? beside.x : hero.x, mayRise ? beside.y : hero.y};
    }
};

class RangeEnemyAttackState final : public TimedState<Key> {
public:
    explicit RangeEnemyAttackState(RangeEnemyContext& context)
        : TimedState(context, Key::Attack, {.trigger = "Attack", .seconds = 1.5F, .cue = 1.0F}),
          _rangeEnemyAttack(context) {}

private:
    void OnCue() override { _rangeEnemyAttack.SpawnArrow(); }

    RangeEnemyAttack _rangeEnemyAttack;
};

} // namespace

void RangeEnemyStateMachine::InitializeStates() {
    AddState<RangeEnemyShowUpState>("ShowUp", Context(),
                                    TimedState<Key>::Timing{.trigger = "ShowUp", .seconds = 1.2F, .next = Key::Attack});
    AddState<RangeEnemyIdleState>("Idle", Context());
    AddState<RangeEnemyBlinkState>("Blink", Context());
    AddState<RangeEnemyAttackState>("Attack", Context());
    AddState<RangeEnemyDieState>("Die", Context());
}

} // namespace game
