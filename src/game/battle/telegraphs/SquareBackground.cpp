/*
 * Keeps a tile's mark and colour together through `SetMarked`, and hurts the hero in two ways. A
 * telegraph asks for its hit through `CheckCollidePlayer`, while touching a marked tile costs a
 * fixed amount on each `OnContactStay` call.
 */
#include "game/battle/telegraphs/SquareBackground.h"

#include "engine/World.h"
#include "engine/drawing/SpriteView.h"
#include "engine/physics/Physics.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/telegraphs/AttackArea.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* kHeroTag = "Player";
constexpr Color kMarkedColor{1, 0, 0, 1};
/// When an attack area moves off the tile, which a warning's own clearing never leaves.
constexpr Color kLeftColor{1, 1, 1, 1};
constexpr float kContactDamage = 20;

} // namespace

void SquareBackground::SetCanAttack() {
    SetMarked(true, kMarkedColor);
}

void SquareBackground::ResetPiece() {
    SetMarked(false, kClearedColor);
}

bool SquareBackground::CheckCollidePlayer(float damage) const {
    // Looks at the tile's bounds and not at its mark, so the caller has to choose which tiles may
    // hit.
    if (GetWorld().GetPhysics().OverlapBox(_links.collider.Bounds(), kHeroTag).empty()) {
        return false;
    }
    PlayerStateMachine::Instance().DealDamage(std::floor(damage));
    return true;
}

void SquareBackground::OnContactStay(Collider& other) {
    if (_canAttack && other.Owner().tag == kHeroTag) {
        PlayerStateMachine::Instance().DealDamage(kContactDamage);
    }
}

void SquareBackground::OnContactExit(Collider& other) {
    // A tile that is no longer marked is left alone, so one that a warning has cleared keeps
    // `kClearedColor` when the area goes.
    if (_canAttack && other.Owner().tag == AttackArea::kTag) {
        SetMarked(false, kLeftColor);
    }
}

void SquareBackground::SetMarked(bool marked, Color color) {
    _canAttack = marked;
    _links.spriteRenderer.color = color;
}

} // namespace game
