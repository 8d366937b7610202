/*
 * Defines the boss's states and wires them into its state machine. Showing up leads to Idle, which
 * surveys the fight and picks the next move. Walk and Blink lead on to Slash, while Dodge, Lava,
 * Hurt and a finished Slash return to Idle, and death takes any living state to Die. The states
 * share the enemy context, and the slash driver belongs to the machine, so that both the slash
 * state and the boss's leaving can remove the ellipse.
 */
#include "game/battle/enemies/BossStateMachine.h"

#include "game/battle/ScreenProperty.h"
#include "game/battle/enemies/CommonStates.h"
#include "game/core/MissionCounter.h"

namespace game {
namespace {

using Key = BossStateKey;
using BossState = LivingState<Key>;
using BossShowUpState = ShowUpState<Key, ArtFacing::Right>;
using BossHurtState = TimedState<Key>;
using BossDieState = DieState<Key>;

class BossIdleState final : public TimedState<Key> {
public:
    explicit BossIdleState(BossContext& context)
        : TimedState(context, Key::Idle, {.trigger = "Idle", .seconds = 1, .leadIn = "Attack"}) {}

private:
    Key NextAfterTime() override {
        // The last choice is handed back in, so the next one can depend on it. Should the answer
        // be Idle, the state manager sees no change and asks again on the next frame.
        _previousState = GetNextStateByCurrentHealth(_context.Survey(), _previousState, _context.GetRandom());
        return _previousState;
    }

    Key _previousState = Key::Idle;
};

class BossWalkState final : public BossState {
public:
    explicit BossWalkState(BossContext& context) : BossState(context, Key::Walk) {}

    void EnterState() override {
        _context.animator.SetTrigger("Walk");
        _hasArrived = false;
    }
    void UpdateState() override {
        _context.Chase(ArtFacing::Right, kSpeed);
        _hasArrived = CheckInAttackZone();
    }
    // The next frame asks for the next state before it updates this one, so a touch is acted on
    // before UpdateState can overwrite the flag with the distance check.
    void OnContactEnter(Collider& other) override { _hasArrived = _hasArrived || IsHero(other); }

private:
    static constexpr float kSpeed = 0.6F;
    static constexpr float kAttackZone = 0.5F;

    Key NextWhileAlive() override { return _hasArrived ? Key::Slash : Key::Walk; }
    bool CheckInAttackZone() const { return _context.DistanceToHero() < kAttackZone; }

    bool _hasArrived = false;
};

class BossBlinkState final : public BlinkState<Key> {
public:
    explicit BossBlinkState(BossContext& context) : BlinkState(context, kVanishSeconds, Key::Slash) {}

private:
    static constexpr float kVanishSeconds = 0.25F;
    static constexpr float kNearest = 0.8F;
    static constexpr Rect kRoom{{ScreenProperty::LEFT_SCREEN + 1, ScreenProperty::DOWN_SCREEN + 0.5F},
                                {ScreenProperty::RIGHT_SCREEN - 1, ScreenProperty::UP_SCREEN - 0.5F}};

    Vec2 CalculateNewPosition() const override {
        const Vec2 hero = _context.target.WorldPosition();
        const Vec2 offset = _context.DrawBlinkOffset(kNearest);
        const Vec2 beside = hero + offset;
        const float ownY = _context.transform.WorldPosition().y;
        // A step that would leave the room sideways is mirrored to the hero's other side: if the
        // room ended at x = 5, a hero at 4 with an offset of 1.2 would give 5.2, so the boss
        // appears at 2.8.
        return {beside.x >= kRoom.min.x && beside.x <= kRoom.max.x ? beside.x : hero.x - offset.x,
                ownY >= kRoom.min.y && ownY <= kRoom.max.y ? beside.y : hero.y};
    }
};

/// Darts towards a point in front of the hero.
class BossDodgeState final : public TimedState<Key> {
public:
    // Lasts as long as the distance takes at full speed, 2 / 3.5 or about 0.57 seconds. A boss
    // that starts farther from its target stops short of it.
    explicit BossDodgeState(BossContext& context)
        : TimedState(context, Key::Dodge, {.trigger = "Dodge", .seconds = kDistance / kSpeed}) {}

    void EnterState() override {
        TimedState::EnterState();
        // Fixed on entering, so the dash does not follow a hero who moves or turns meanwhile.
        _target = _context.InFrontOfHero(kDistance);
    }
    void UpdateState() override {
        TimedState::UpdateState();
        _context.MoveTowards(_target, kSpeed);
    }

private:
    static constexpr float kDistance = 2;
    static constexpr float kSpeed = 3.5F;

    Vec2 _target{0};
};

class BossSlashState final : public BossState {
public:
    BossSlashState(BossContext& context, CastSlashBoss& driver)
        : BossState(context, Key::Slash), _castSlashBoss(driver) {}

    void EnterState() override {
        _context.ChangeScaleX(ArtFacing::Right);
        // Or a boss that has walked here would tread on the spot while the ellipse grows.
        _context.animator.SetTrigger("Idle");
        // Restarts the shared driver, which still reads as completed from the last slash; without
        // this the state would go straight back to Idle.
        _castSlashBoss.SetUp(_context.animator.ClipLength("Attack"));
    }
    void UpdateState() override { _castSlashBoss.UpdateProgressBar(); }

private:
    static constexpr int kSkillHitsToInterrupt = 3;

    Key NextWhileAlive() override {
        // Enemy::DealDamage counts the skill hits in whatever state the boss is, and entering this
        // state does not clear them: two taken while walking and one during the slash break it
        // off. Zeroing the count keeps the next slash from breaking off at once.
        if (_context.debuffState.numberOfSkillHit >= kSkillHitsToInterrupt) {
            _context.debuffState.numberOfSkillHit = 0;
            _castSlashBoss.OnDestroyBoss();
            return Key::Hurt;
        }
        return _castSlashBoss.IsCompleted() ? Key::Idle : Key::Slash;
    }
    void OnKilled() override { _castSlashBoss.OnDestroyBoss(); }

    CastSlashBoss& _castSlashBoss;
};

class BossLavaState final : public TimedState<Key> {
public:
    explicit BossLavaState(BossContext& context)
        : TimedState(context, Key::Lava, {.trigger = "Lava", .seconds = 1.7F, .cue = 0.5F}), _castLavaBoss(context) {}

    void EnterState() override {
        _context.ChangeScaleX(ArtFacing::Right);
        TimedState::EnterState();
    }

private:
    // Comes on the first frame past 0.5 seconds, and the hero's position is read then, not when
    // the state was entered.
    void OnCue() override { _castLavaBoss.SpawnLava(); }

    CastLavaBoss _castLavaBoss;
};

} // namespace

void BossStateMachine::OnCreate() {
    // Creates the context, so it has to run before the health is set. The states hold references
    // to that context and see the new value.
    EnemyMachine::OnCreate();
    Context().health = Health(kMaxHealth);
}

void BossStateMachine::InitializeStates() {
    using Timing = TimedState<Key>::Timing;
    AddState<BossShowUpState>("ShowUp", Context(), Timing{.trigger = "Blink", .seconds = 0.3F});
    AddState<BossIdleState>("Idle", Context());
    AddState<BossWalkState>("Walk", Context());
    AddState<BossBlinkState>("Blink", Context());
    AddState<BossDodgeState>("Dodge", Context());
    // The driver needs the context, which does not exist when the machine is constructed, hence
    // the late emplace. The state keeps a reference to it, so it must not be emplaced again while
    // the states live.
    AddState<BossSlashState>("Slash", Context(), _slash.emplace(Context()));
    AddState<BossLavaState>("Lava", Context());
    AddState<BossHurtState>("Hurt", Context(), Key::Hurt, Timing{.trigger = "Hurt", .seconds = 0.6F});
    AddState<BossDieState>("Die", Context());
}

void BossStateMachine::OnLeaveField() {
    ReportMission(1, MissionId::KillBoss);
    // Covers a boss hidden in the middle of a slash without being killed, when the state's
    // OnKilled does not run.
    _slash->OnDestroyBoss();
}

void BossStateMachine::ActiveDamageAtributeAnim(float damage) {
    Enemy::ActiveDamageAtributeAnim(damage);
    log::Info("atrribute damage anim");
}

} // namespace game
