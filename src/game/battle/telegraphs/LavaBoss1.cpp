/*
 * Runs the pool on its own clock: the tiles are marked early, the hit comes about 1.1 seconds in,
 * and after 3 seconds the marks are cleared before the object goes.
 */
#include "game/battle/telegraphs/LavaBoss1.h"

namespace game {
namespace {

constexpr float kEruptionTime = 1;
constexpr float kHitDelay = 0.1F;
constexpr float kLifetime = 3;

} // namespace

void LavaBoss1::SetProperty(float damage) {
    Begin(damage, kLifetime);
    _isEnableCollider = false;
}

void LavaBoss1::OnFrame() {
    if (!_isMoving) {
        return;
    }
    _currentTime += FrameTime();
    MarkWhenDue();
    // The exchange sets the flag as it tests it, so later frames start no second hit.
    if (_currentTime > kEruptionTime && !std::exchange(_isEnableCollider, true)) {
        Start(AttackTurn(kHitDelay));
    }
    if (_currentTime > _totalTime) {
        ResetAllPiece();
        Owner().Destroy();
    }
}

Routine LavaBoss1::AttackTurn(float time) {
    co_await Seconds(time);
    CheckAllPieces();
}

} // namespace game
