/*
 * Runs the hero's behaviour as states that share one PlayerContext. Idle turns a press, or in
 * automatic mode a reason to move, into Attack. Attack picks a side, walks towards the enemy and
 * starts a timed routine for the swing; the hit lands from UpdateState or from a new press. When
 * the routine ends, it either queues another swing or lets GetNextState fall back to Idle. Both
 * states check the context's isAlive before anything else when choosing the next state, so death
 * wins over a pending press.
 */
#include "game/battle/hero/PlayerStates.h"

#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/battle/ScreenProperty.h"
#include "game/battle/hero/ISkillPlayer.h"
#include "game/battle/hero/SmoothCameraFollow.h"
#include "game/battle/telegraphs/SquareBackground.h"
#include "game/core/Text.h"
#include "game/core/VibrationSwitch.h"
#include "game/widgets/Vibrator.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kSearchRadius = 100;
/// The share of a swing after which its hit lands.
constexpr float kStrikeTime = 0.7F;
// The hero must be closer than this to his destination before the hit of a swing may land.
constexpr float kArrivalDistance = 0.5F;
constexpr float kShakeSeconds = 0.15F;
constexpr int kVibrationMilliseconds = 200;

std::vector<Collider*> EnemiesAround(const Object& hero) {
    return hero.GetWorld().GetPhysics().OverlapCircle(hero.WorldPosition(), kSearchRadius, "Enemy");
}

/// Whether the collider keeps clear of every marked floor tile.
bool CheckSafeArea(const Collider* collider) {
    // A tile counts as marked only if it has a SquareBackground whose CanAttack is true;
    // overlapping tiles without one are ignored.
    const auto tiles = collider->GetWorld().GetPhysics().OverlapBox(collider->Bounds(), SquareBackground::kTag);
    return std::ranges::none_of(tiles, [](const Collider* tile) {
        const auto* square = tile->Owner().Get<SquareBackground>();
        return square != nullptr && square->CanAttack();
    });
}

// One enemy on unmarked floor is enough.
bool CheckSafeAreaEnemy(const std::vector<Collider*>& enemies) {
    return std::ranges::any_of(enemies, CheckSafeArea);
}

} // namespace

// ---- Idle

void PlayerIdlState::EnterState() {
    _isActiveState = true;
    _context.animator.SetTrigger("Idle");
}

void PlayerIdlState::UpdateState() {
    if (_isActiveState && _context.isAutomaticMode && CheckExistEnemy()) {
        _shouldClick = true;
    }
}

void PlayerIdlState::ShouldClick(float /*dir*/) {
    if (_isActiveState) {
        _shouldClick = true;
    }
}

// Leaving for Attack clears both flags, so one press starts one attack, and later presses are
// ignored here until EnterState runs again.
PlayerStateKey PlayerIdlState::GetNextState() {
    if (!_context.isAlive) {
        return PlayerStateKey::Die;
    }
    if (_isActiveState && _shouldClick) {
        _isActiveState = false;
        _shouldClick = false;
        return PlayerStateKey::Attack;
    }
    return StateKey();
}

// In automatic mode he leaves Idle if he stands on a marked tile himself, or if some enemy can be
// reached off the marked ones. If he is clear and each enemy in range stands on marked floor, he
// waits.
bool PlayerIdlState::CheckExistEnemy() const {
    return !CheckSafeArea(&_context.collider) || CheckSafeAreaEnemy(EnemiesAround(_context.transform));
}

// ---- Attack

PlayerAttackState::PlayerAttackState(PlayerContext& context, PlayerStateKey key)
    : PlayerState(context, key),
      _playerAnimatorController(context.animator, context.skillVisualController),
      _playerAttack(context.playerStateMachine),
      _playerMoverment(context.transform, context.collider) {}

// In manual mode the side is the one ShouldClick stored last; only automatic mode looks for it
// here.
void PlayerAttackState::EnterState() {
    _isActiveState = true;
    if (_context.isAutomaticMode) {
        _direction = CheckExistEnemy();
    }
    QueueAnimation();
}

// Stopping the routine keeps it from queueing another swing after the state has been left, for
// example by death.
void PlayerAttackState::ExitState() {
    _isActiveState = false;
    StopSwing();
}

void PlayerAttackState::UpdateState() {
    _playerMoverment.Move();
    // The hit needs both the time and the distance: at 0.8 of the swing but 0.6 away it waits
    // until he gets closer. FindAndAttack clears _enableAttack, so this branch hits once per
    // swing.
    if (_enableAttack && _context.animator.NormalizedTime() > kStrikeTime &&
        Length(_playerMoverment.DistanceVec3()) < kArrivalDistance) {
        FindAndAttack();
    }
}

void PlayerAttackState::ShouldClick(float dir) {
    // Stored even while this state is not current, so that EnterState finds the side of the press
    // that led here.
    _direction = dir;
    if (_isActiveState && _context.isAlive) {
        // A press during a swing strikes at once and then starts over. The old routine must be
        // stopped before QueueAnimation replaces _swing; otherwise its end would clear
        // _shouldClick in the middle of the new swing.
        FindAndAttack();
        StopSwing();
        QueueAnimation();
    }
}

PlayerStateKey PlayerAttackState::GetNextState() {
    if (!_context.isAlive) {
        return PlayerStateKey::Die;
    }
    return _shouldClick ? StateKey() : PlayerStateKey::Idle;
}

float PlayerAttackState::CheckExistEnemy() const {
    const std::vector<Collider*> enemies = EnemiesAround(_context.transform);
    if (enemies.empty()) {
        log::Info("Do not in save Area");
        return 0;
    }
    if (log::IsOn(log::Level::Info)) {
        log::Info("Check save Area: {}", text::Bool(CheckSafeArea(&_context.collider)));
    }
    const Vec2 position = _context.transform.WorldPosition();
    const float x = Nearest(enemies, position).Owner().WorldPosition().x;
    // With both held at the left bound there is no stepping back to get the enemy on one side.
    const bool isCornered = x == position.x && x <= ScreenProperty::LEFT_SCREEN;
    // An enemy at exactly the hero's x gives -1: the left side leaves that enemy out, so he steps
    // away and has it on his right afterwards. At the left bound the answer is 1 instead.
    return x > position.x || isCornered ? 1 : -1;
}

bool PlayerAttackState::FindNearestEnemy() {
    const bool isRight = _direction > 0;
    const float x = _context.transform.WorldPosition().x;
    std::vector<Collider*> enemies = EnemiesAround(_context.transform);
    // The right side keeps enemies at or beyond his x, the left side only those below it. With the
    // hero at 1 and enemies at 0, 1 and 3, right keeps 1 and 3, left keeps 0. A direction of 0
    // counts as left.
    std::erase_if(enemies, [&](const Collider* enemy) { return (enemy->Owner().WorldPosition().x >= x) != isRight; });
    _playerAttack.listEnemyToAttack.assign(enemies.begin(), enemies.end());
    if (!isRight) {
        return _playerMoverment.MoveLeftDirection(enemies);
    }
    log::Info("Length list enemy{}", enemies.size());
    return _playerMoverment.MoveRightDirection(enemies);
}

void PlayerAttackState::QueueAnimation() {
    _shouldClick = true;
    const int step = _playerAnimatorController.GetStepLoop();
    log::Info("Is playing");
    _swing = _context.playerStateMachine.Start(PlayAnimations(step));
}

Routine PlayerAttackState::PlayAnimations(int step) {
    ChooseAnimation(step);
    log::Info("PlayAnimations");
    co_await Seconds(_context.animator.StateLength());

    // If another swing follows, QueueAnimation sets this back to true within the same resumption,
    // so GetNextState does not see the gap and the state is kept. A direction of 0, meaning the
    // last search found nobody, ends the chain.
    _shouldClick = false;
    if (_context.isAlive && _context.isAutomaticMode && _direction != 0) {
        ChangeDirectionOnAutomaticMode();
    }
}

void PlayerAttackState::ChangeDirectionOnAutomaticMode() {
    log::Info("Change Direction Turn");
    _direction = CheckExistEnemy();
    if (_direction != 0) {
        QueueAnimation();
    }
}

void PlayerAttackState::ChooseAnimation(int step) {
    if (FindNearestEnemy()) {
        _playerAnimatorController.PlayAnimationByStep(step);
        _enableAttack = true;
    } else {
        _context.animator.SetTrigger("Back");
    }
}

void PlayerAttackState::FindAndAttack() {
    _enableAttack = false;
    const ISkillPlayer* skill = _playerAnimatorController.SkillPlayer();
    // The sign of the horizontal scale tells which way he faces.
    const float facing = _context.transform.Scale().x > 0 ? 1 : -1;
    const bool hasHit = _playerAttack.AttackAllEnemies(facing, _context.transform.WorldPosition(),
                                                       skill != nullptr ? skill->AttackState() : AttackState::Normal);
    if (hasHit && skill != nullptr && skill->IsVibrate()) {
        _context.smoothCameraFollow.TriggerShake(kShakeSeconds);
        if (VibrationSwitch::IsOn()) {
            Vibrator::Vibrate(_context.playerStateMachine.GetDevice(), kVibrationMilliseconds);
        }
    }
}

void PlayerAttackState::StopSwing() {
    if (_swing) {
        _swing->Stop();
    }
}

// ---- Die

void PlayerDieState::EnterState() {
    _context.animator.SetTrigger("Die");
}

} // namespace game
