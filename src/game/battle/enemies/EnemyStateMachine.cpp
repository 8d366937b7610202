#include "game/battle/enemies/EnemyStateMachine.h"

#include "engine/device/Random.h"
#include "game/battle/enemies/CommonStates.h"
#include "game/battle/hero/PlayerStateMachine.h"

#include <cmath>

namespace game {
namespace {

using Key = EnemyStateKey;
using EnemyState = LivingState<Key>;
using EnemyShowUpState = ShowUpState<Key, ArtFacing::Left>;
using EnemyHurtState = TimedState<Key>;
using EnemyDieState = DieState<Key>;

/// Uses the count up. One that has gone past two unseen never flinches again.
bool Flinches(DebuffState& debuffState) {
    if (debuffState.numberOfSkillHit != 2) {
        return false;
    }
    debuffState.numberOfSkillHit = 0;
    return true;
}

class EnemyIdleState final : public TimedState<Key> {
public:
    explicit EnemyIdleState(EnemyContext& context)
        : TimedState(context, Key::Idle, {.trigger = "Idle", .seconds = kLongestPause, .next = Key::Move}) {}

    void EnterState() override {
        TimedState::EnterState();
        SetSeconds(_context.GetRandom().Range(kShortestPause, kLongestPause));
    }

private:
    static constexpr float kShortestPause = 0.2F;
    static constexpr float kLongestPause = 0.5F;

    Key NextWhileAlive() override { return Flinches(_context.debuffState) ? Key::Hurt : TimedState::NextWhileAlive(); }
};

class EnemyMoveState final : public EnemyState {
public:
    explicit EnemyMoveState(EnemyContext& context) : EnemyState(context, Key::Move) {}

    void EnterState() override {
        _isCollidePlayer = false;
        _context.animator.SetTrigger("Move");
    }
    void UpdateState() override { _context.Chase(ArtFacing::Left, kSpeed); }
    void OnContactEnter(Collider& other) override { OnContactStay(other); }
    void OnContactStay(Collider& other) override { _isCollidePlayer = _isCollidePlayer || IsHero(other); }
    void OnContactExit(Collider& other) override { _isCollidePlayer = _isCollidePlayer && !IsHero(other); }

private:
    static constexpr float kSpeed = 0.6F;

    Key NextWhileAlive() override {
        if (_isCollidePlayer) {
            return Key::Attack;
        }
        return Flinches(_context.debuffState) ? Key::Hurt : Key::Move;
    }

    bool _isCollidePlayer = false;
};

class EnemyAttackState final : public EnemyState {
public:
    explicit EnemyAttackState(EnemyContext& context) : EnemyState(context, Key::Attack) {}

    void EnterState() override {
        _isCollide = true;
        StartCycle();
    }
    void ExitState() override { _totalTime = kLaterCycle; }
    void OnContactExit(Collider& /*other*/) override { _isCollide = false; }

    void UpdateState() override {
        _timer += _context.FrameTime();
        if (_timer >= kStrikeTime && _enableAttack) {
            _enableAttack = false;
            _context.hero.DealDamage(_context.attack);
        }
        if (_timer > _totalTime) {
            if (CheckNearPlayer()) {
                StartCycle();
            } else {
                _isCollide = false;
            }
        }
    }

private:
    static constexpr float kStrikeTime = 0.6F;
    static constexpr float kFirstCycle = 1.2F;
    static constexpr float kLaterCycle = 2.5F;
    static constexpr float kNearness = 0.1F;

    Key NextWhileAlive() override {
        if (!_isCollide) {
            return Key::Idle;
        }
        return Flinches(_context.debuffState) ? Key::Hurt : Key::Attack;
    }

    void StartCycle() {
        _timer = 0;
        _enableAttack = true;
        _context.animator.SetTrigger("Attack");
    }

    /// One-sided: true level with the hero on his right. On his left a soldier pauses between its strikes.
    bool CheckNearPlayer() const {
        const float rightOfHero = _context.transform.WorldPosition().x - _context.target.WorldPosition().x;
        return std::abs(_context.DistanceToHero() - rightOfHero) < kNearness;
    }

    bool _isCollide = true;
    bool _enableAttack = false;
    float _timer = 0;
    float _totalTime = kFirstCycle;
};

} // namespace

void EnemyStateMachine::InitializeStates() {
    using Timing = TimedState<Key>::Timing;
    AddState<EnemyShowUpState>("ShowUp", Context(), Timing{.trigger = "ShowUp", .seconds = 1, .next = Key::Move});
    AddState<EnemyIdleState>("Idle", Context());
    AddState<EnemyMoveState>("Move", Context());
    AddState<EnemyAttackState>("Attack", Context());
    AddState<EnemyHurtState>("Hurt", Context(), Key::Hurt, Timing{.trigger = "Hurt", .seconds = 0.6F});
    AddState<EnemyDieState>("Die", Context());
}

} // namespace game
