/*
 * Gives the attack areas a shared clock and the list of floor tiles under their collider. Begin
 * must run first; marking fills the list that the hit check and the reset then walk through.
 */
#include "game/battle/telegraphs/AttackArea.h"

#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "game/battle/telegraphs/SquareBackground.h"

namespace game {
namespace {

constexpr float kMarkDelay = 0.01F;

} // namespace

void AttackArea::Begin(float damage, float totalTime) {
    _isMoving = true;
    _enableMark = true;
    _currentTime = 0;
    _totalTime = totalTime;
    _damage = damage;
}

void AttackArea::MarkWhenDue() {
    // The exchange lets the marking happen once per Begin.
    if (_currentTime > kMarkDelay && std::exchange(_enableMark, false)) {
        MarkAllPiece();
    }
}

float AttackArea::Fill() {
    MarkWhenDue();
    // Fill advances the clock itself, so its callers must not add the frame time again. At 0.5 of
    // 2 seconds it returns 0.25; at the end it clears _isMoving and returns 1.
    _currentTime += FrameTime();
    _isMoving = _currentTime < _totalTime;
    return _isMoving ? _currentTime / _totalTime : 1;
}

void AttackArea::MarkAllPiece() {
    _listCollider2Ds.clear();
    for (Collider* tile : GetWorld().GetPhysics().OverlapBox(_collider.Bounds(), SquareBackground::kTag)) {
        _listCollider2Ds.emplace_back(tile->Owner().Require<SquareBackground>())->SetCanAttack();
    }
}

void AttackArea::CheckAllPieces() const {
    for (const Ref<SquareBackground>& piece : _listCollider2Ds) {
        // Stopping at the first tile that reports a hit keeps one attack from counting several
        // times when the hero overlaps more than one tile.
        if (piece->CheckCollidePlayer(_damage)) {
            return;
        }
    }
}

void AttackArea::ResetAllPiece() {
    for (const Ref<SquareBackground>& piece : _listCollider2Ds) {
        piece->ResetPiece();
    }
}

Routine AttackArea::DisableObjectAfterDelay(float time) {
    co_await Seconds(time);
    ResetAllPiece();
    Owner().Destroy();
}

} // namespace game
