#include "game/battle/enemies/MiniBossStateMachine.h"

#include "game/battle/enemies/CommonStates.h"

namespace game {
namespace {

using Key = MiniBossStateKey;
using MiniBossState = LivingState<Key>;
using MiniBossShowUpState = ShowUpState<Key, ArtFacing::Right>;
using MiniBossDieState = DieState<Key>;

constexpr float kDyingSeconds = 1;

class MiniBossIdleState final : public TimedState<Key> {
public:
    explicit MiniBossIdleState(MiniBossContext& context)
        : TimedState(context, Key::Idle, {.trigger = "Idle", .seconds = 1.5F, .leadIn = "Attack2"}) {}

private:
    Key NextAfterTime() override { return _previousState = ChooseMiniBossMove(_context.Survey(), _previousState); }

    Key _previousState = Key::Walk;
};

/// Only a contact that begins during the walk ends it.
class MiniBossWalkState final : public MiniBossState {
public:
    explicit MiniBossWalkState(MiniBossContext& context) : MiniBossState(context, Key::Walk) {}

    void EnterState() override {
        _context.animator.SetTrigger("Walk");
        _isCollide = false;
    }
    void UpdateState() override { _context.Chase(ArtFacing::Right, kSpeed); }
    void OnContactEnter(Collider& other) override { _isCollide = _isCollide || IsHero(other); }

private:
    static constexpr float kSpeed = 0.8F;

    Key NextWhileAlive() override { return _isCollide ? Key::Smash : Key::Walk; }

    bool _isCollide = false;
};

/// Vanishes, to show up again in front of the hero.
class MiniBossRunState final : public TimedState<Key> {
public:
    explicit MiniBossRunState(MiniBossContext& context)
        : TimedState(context, Key::Run, {.trigger = "Run", .seconds = 0.5F, .next = Key::ShowUp}) {}

    void EnterState() override {
        _context.SetTouchable(false);
        TimedState::EnterState();
        _target = _context.InFrontOfHero(kDistance);
    }
    void ExitState() override { _context.transform.SetWorldPosition(_target); }

private:
    static constexpr float kDistance = 3;

    Vec2 _target{0};
};

/// Lasts as long as its driver's attack.
template <class Driver>
class BarAttackState : public MiniBossState {
public:
    BarAttackState(MiniBossContext& context, Key key, Driver& driver) : MiniBossState(context, key), _driver(driver) {}

    void EnterState() override {
        _context.ChangeScaleX(ArtFacing::Right);
        _driver.CalculateWidthSlider();
    }
    void UpdateState() final { _driver.UpdateProgressBar(); }

protected:
    Driver& _driver;

private:
    Key NextWhileAlive() final { return _driver.IsCompleted() ? Key::Idle : StateKey(); }
    void OnKilled() final { _driver.OnDestroyBoss(); }
};

class MiniBossSmashState final : public BarAttackState<CastSmashMiniBoss> {
public:
    using BarAttackState::BarAttackState;

    void EnterState() override {
        _context.animator.SetTrigger("Smash");
        BarAttackState::EnterState();
    }
};

class MiniBossChargeState final : public BarAttackState<CastChargeMiniBoss> {
public:
    using BarAttackState::BarAttackState;

    void OnContactEnter(Collider& other) override { Touch(other, true); }
    void OnContactStay(Collider& other) override { Touch(other, false); }

private:
    void Touch(const Collider& other, bool isNewContact) {
        if (IsHero(other)) {
            _driver.TouchHero(isNewContact);
        }
    }
};

} // namespace

void MiniBossStateMachine::OnCreate() {
    EnemyMachine::OnCreate();
    Context().health = Health(kMaxHealth);
}

void MiniBossStateMachine::InitializeStates() {
    AddState<MiniBossShowUpState>("ShowUp", Context(), TimedState<Key>::Timing{.trigger = "ShowUp", .seconds = 0.3F});
    AddState<MiniBossIdleState>("Idle", Context());
    AddState<MiniBossSmashState>("Smash", Context(), Key::Smash, _smash.emplace(Context()));
    AddState<MiniBossChargeState>("Charge", Context(), Key::Charge, _charge.emplace(Context()));
    AddState<MiniBossWalkState>("Walk", Context());
    AddState<MiniBossRunState>("Run", Context());
    AddState<MiniBossDieState>("Die", Context(), kDyingSeconds);
}

void MiniBossStateMachine::OnLeaveField() {
    _smash->OnDestroyBoss();
    _charge->OnDestroyBoss();
}

} // namespace game
