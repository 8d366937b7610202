/*
 * Grows the ellipse by the share that `Fill` answers, and hits on the one frame in which that
 * share becomes complete.
 */
#include "game/battle/telegraphs/EllipseAttackArea.h"

namespace game {

void EllipseAttackArea::ResetProperty(float damage, float lengthAnimationClip) {
    Begin(damage, lengthAnimationClip);
    _scaler.SetScale(0);
}

void EllipseAttackArea::OnFrame() {
    if (!_isMoving) {
        return;
    }
    _scaler.SetScale(Fill());
    if (!_isMoving) {
        CheckAllPieces();
    }
}

} // namespace game
