#pragma once

#include "game/battle/telegraphs/AttackArea.h"

namespace game {

/// The spot where an archer's arrow will land. Once set up it runs and removes itself.
class ArrowAttackArea : public AttackArea {
public:
    explicit ArrowAttackArea(Collider& collider) : AttackArea(collider) {}

    void ResetProperty(float damage);

private:
    void OnFrame() override;

    bool _isEnableCollider = false;
};

} // namespace game
