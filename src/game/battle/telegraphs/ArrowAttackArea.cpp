/*
 * Times one arrow strike: the tiles are marked shortly after the start, checked for a hit and
 * reset once after 1.2 seconds, and the object is destroyed at 2 seconds.
 */
#include "game/battle/telegraphs/ArrowAttackArea.h"

namespace game {
namespace {

constexpr float kHitTime = 1.2F;
constexpr float kLifetime = 2;

} // namespace

void ArrowAttackArea::ResetProperty(float damage) {
    Begin(damage, kLifetime);
    _isEnableCollider = false;
}

void ArrowAttackArea::OnFrame() {
    if (!_isMoving) {
        return;
    }
    MarkWhenDue();
    if (_currentTime > kHitTime && !std::exchange(_isEnableCollider, true)) {
        CheckAllPieces();
        ResetAllPiece();
    }
    if (_currentTime >= _totalTime) {
        Owner().Destroy();
    }
    _currentTime += FrameTime();
}

} // namespace game
