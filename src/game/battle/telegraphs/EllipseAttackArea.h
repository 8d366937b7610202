#pragma once

#include "game/battle/telegraphs/AttackArea.h"

namespace game {

/// The boss's slash: an ellipse that grows to full size and then hits. Its attacker removes it with `StartCountDown`.
class EllipseAttackArea : public AttackArea {
public:
    struct Links {
        /// Outside the scaler, or there would be nothing to mark while the ellipse is still small.
        Collider& collider;
        Object& scaler;
    };
    explicit EllipseAttackArea(Links links) : AttackArea(links.collider), _scaler(links.scaler) {}

    void ResetProperty(float damage, float lengthAnimationClip);

private:
    void OnFrame() override;

    Object& _scaler;
};

} // namespace game
