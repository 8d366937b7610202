#include "game/battle/telegraphs/SquareBackground.h"

#include "engine/drawing/SpriteView.h"
#include "engine/physics/Physics.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/battle/telegraphs/AttackArea.h"

#include <cmath>

namespace game {
namespace {

constexpr const char* kHeroTag = "Player";
constexpr Color kMarkedColor{1, 0, 0, 1};
constexpr float kContactDamage = 20;

} // namespace

void SquareBackground::OnAttach() {
    _links.spriteRenderer.color = kMarkedColor;
    ResetPiece();
}

bool SquareBackground::CheckCollidePlayer(float damage) const {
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
    if (other.Owner().tag == AttackArea::kTag) {
        ResetPiece();
    }
}

void SquareBackground::SetMarked(bool marked) {
    _canAttack = marked;
    _links.spriteRenderer.Owner().SetActive(marked);
}

} // namespace game
