/*
 * Puts the warnings of enemy attacks on the floor through ProgressAttackSpawner and times the
 * attacks that belong to them. Arrow and lava are spawned in one call and then left alone by their
 * drivers. Slash, smash and charge run on TimedCast: a set-up method spawns the warning, hands it
 * the damage and calls Begin, and UpdateProgressBar, called once a frame, then takes the attack
 * through Casting and Moving to Completed. The hooks overridden here fill the bar, trigger clips,
 * move the enemy and start the warning's removal. Set-up has to come first, because the hooks use
 * the warning it spawned.
 */
#include "game/battle/enemies/AttackDrivers.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/battle/ScreenProperty.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/telegraphs/ArrowAttackArea.h"
#include "game/battle/telegraphs/EllipseAttackArea.h"
#include "game/battle/telegraphs/LavaBoss1.h"
#include "game/battle/telegraphs/ProgressAttackSpawner.h"
#include "game/battle/telegraphs/ProgressBarAttack.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr Vec2 kArrowOffset{0, -0.35F};
// Damage scales with the hero's maximum health: at 300, lava gets 300 / 15 = 20 and a timed cast
// 300 / 10 = 30.
constexpr float kLavaHitsToKill = 15;
constexpr float kCastHitsToKill = 10;
/// How long the warning of a broken-off attack stays.
constexpr float kBrokenOffLinger = 0.5F;

constexpr Vec2 kEllipseOffset{0, -0.5F};
constexpr float kSlashWindUp = 2;
/// The share of its clip at which the swing lands.
constexpr float kSlashShare = 0.6F;
constexpr float kSlashLinger = 1;

constexpr float kSmashWidth = 500;
constexpr float kSmashWindUp = 1.2F;
constexpr float kSmashRecovery = 1;
constexpr float kSmashLinger = 2;

constexpr float kChargeWindUp = 1;
constexpr float kDashShare = 0.8F;
constexpr float kShortestDash = 1.5F;
constexpr float kChargeLinger = 0.5F;

} // namespace

void RangeEnemyAttack::SpawnArrow() const {
    ProgressAttackSpawner::Instance()
        .SpawnArrowArea(_context.target.WorldPosition() + kArrowOffset)
        .Require<ArrowAttackArea>()
        .ResetProperty(_context.attack);
}

void CastLavaBoss::SpawnLava() const {
    ProgressAttackSpawner::Instance()
        .SpawnLavaArea(_context.target.WorldPosition())
        .Require<LavaBoss1>()
        .SetProperty(_context.hero.GetMaxHealth() / kLavaHitsToKill);
}

// Restarts the attack from whatever phase it was in. Before the first call the phase is Completed,
// so UpdateProgressBar does nothing.
void TimedCast::Begin(float castSeconds, float moveSeconds) {
    _phase = Phase::Casting;
    _currentTime = 0;
    _totalTime = castSeconds;
    _totalTimeMoving = moveSeconds;
}

// Overshoot is not carried over. With a wind-up of 1.2, a move of 1 and frames of 0.5 seconds, the
// third frame reaches 1.5, starts the move and takes a full 0.5 off it; the fourth completes it.
void TimedCast::UpdateProgressBar() {
    if (_phase == Phase::Casting) {
        OnCasting();
        _currentTime += _context.FrameTime();
        if (_currentTime >= _totalTime) {
            _phase = Phase::Moving;
            OnMoveStart();
        }
    }
    if (_phase == Phase::Moving) {
        OnMoving();
        _totalTimeMoving -= _context.FrameTime();
        if (_totalTimeMoving <= 0) {
            _phase = Phase::Completed;
            OnCompleted();
        }
    }
}

float TimedCast::Damage() const {
    return _context.hero.GetMaxHealth() / kCastHitsToKill;
}

void CastSlashBoss::SetUp(float lengthAnimationClip) {
    const float swing = lengthAnimationClip * kSlashShare;
    _ellipseAttackArea = ProgressAttackSpawner::Instance()
                             .SpawnEllipseArea(_context.transform.WorldPosition() + kEllipseOffset)
                             .Require<EllipseAttackArea>();
    // The area's time is the sum of both stretches, so it runs out as the swing lands: a clip of 1
    // second gives a swing of 0.6 and an area of 2.6 seconds.
    _ellipseAttackArea->ResetProperty(Damage(), swing + kSlashWindUp);
    Begin(kSlashWindUp, swing);
}

void CastSlashBoss::OnDestroyBoss() {
    // The boss may leave before its first slash, when there is no ellipse to remove.
    if (_ellipseAttackArea) {
        _ellipseAttackArea->StartCountDown(kBrokenOffLinger);
    }
}

void CastSlashBoss::OnMoveStart() {
    _context.animator.SetTrigger("Slash");
}

void CastSlashBoss::OnCompleted() {
    _ellipseAttackArea->StartCountDown(kSlashLinger);
}

void BarCast::OnDestroyBoss() {
    RemoveBarAfter(kBrokenOffLinger);
}

ProgressBarAttack& BarCast::SpawnBar() {
    _progressBarAttack =
        ProgressAttackSpawner::Instance().Spawn(_context.transform.WorldPosition()).Require<ProgressBarAttack>();
    return *_progressBarAttack;
}

void BarCast::LayBar(float width, Vec2 direction, float fillSeconds, bool isUseForAttack) {
    _progressBarAttack->ChangeSizeSlider(width);
    _progressBarAttack->ChangeRotationSlider(direction);
    _progressBarAttack->ResetProperty(Damage(), fillSeconds, isUseForAttack);
}

void BarCast::RemoveBarAfter(float seconds) {
    // Emptying the member first means a bar gets its countdown once: after a finished attack,
    // OnDestroyBoss finds nothing and cannot shorten the linger.
    if (const Ref<ProgressBarAttack> bar = std::exchange(_progressBarAttack, {})) {
        bar->StartCountDown(seconds);
    }
}

void BarCast::OnCasting() {
    _progressBarAttack->UpdateSlider();
}

void CastSmashMiniBoss::CalculateWidthSlider() {
    log::Info("chem chem bo");
    SpawnBar();
    // The bar fills in exactly the wind-up's time, so it is full when the recovery begins.
    LayBar(kSmashWidth, _context.target.WorldPosition() - _context.transform.WorldPosition(), kSmashWindUp, true);
    Begin(kSmashWindUp, kSmashRecovery);
}

void CastSmashMiniBoss::OnCompleted() {
    RemoveBarAfter(kSmashLinger);
}

void CastChargeMiniBoss::CalculateWidthSlider() {
    // The share is applied twice: 0.8 * 0.8 = 0.64, so a clip of 1 second gives a dash of 0.64
    // seconds.
    const float dashSeconds = _context.animator.ClipLength("Attack2") * kDashShare * kDashShare;
    const Vec2 from = _context.transform.WorldPosition();
    const Vec2 hero = _context.target.WorldPosition();
    const ProgressBarAttack& bar = SpawnBar();
    // The way to the hero is measured on the screen, and the bar takes it in its own pixels at the scale that the
    // camera draws it at, which shows the field smaller than its art: the lane then ends where the dash ends, however
    // near or far the camera is. Its least width is in the bar's pixels, as the smash's is, and is a little longer than
    // the shortest dash.
    const Camera& camera = _context.transform.GetWorld().GetCamera();
    // If the way measures 420 pixels, the width goes from 300 to 420, and a later way of 350
    // leaves it there.
    _width = std::max(_width, bar.FromScreen(Distance(camera.WorldToScreen(from), camera.WorldToScreen(hero))));
    ChangeTargetPos(hero - from);
    LayBar(_width, hero - from, dashSeconds, false);
    Begin(kChargeWindUp, dashSeconds);
    _enableAttack = true;
}

void CastChargeMiniBoss::TouchHero(bool isNewContact) {
    // The flag, set again by each new charge, covers a hero who was already touching the enemy
    // when the dash began and so brings no new contact.
    if (IsMoving() && (isNewContact || _enableAttack)) {
        _enableAttack = false;
        _context.hero.DealDamage(Damage());
    }
}

void CastChargeMiniBoss::ChangeTargetPos(Vec2 direction) {
    if (Length(direction) < kShortestDash) {
        direction = Normalized(direction) * kShortestDash;
    }
    // Covers the whole way in one second. It is taken before the cut below, so a shortened dash
    // arrives sooner.
    _speed = Length(direction);

    // A steep dash stops at the floor's edge: the hero follows his enemy's height, into the sky if need be.
    const Vec2 from = _context.transform.WorldPosition();
    const float heroY = _context.target.WorldPosition().y;
    const float room = direction.y > 0 ? std::max(ScreenProperty::UP_SCREEN, heroY) - from.y
                                       : from.y - std::min(ScreenProperty::DOWN_SCREEN, heroY);
    // Only a stretched dash can be cut, since the room reaches at least to the hero. If he is 0.5
    // straight above and the edge 0.75, the way is stretched to 1.5 and then halved to 0.75. A
    // level dash never gets to the division by its zero height.
    if (std::abs(direction.y) > std::max(room, 0.F)) {
        direction *= room / std::abs(direction.y);
    }
    _targetPos = from + direction;
}

void CastChargeMiniBoss::OnMoveStart() {
    _context.animator.SetTrigger("Charge");
}

void CastChargeMiniBoss::OnMoving() {
    _context.MoveTowards(_targetPos, _speed);
}

void CastChargeMiniBoss::OnCompleted() {
    RemoveBarAfter(kChargeLinger);
}

} // namespace game
