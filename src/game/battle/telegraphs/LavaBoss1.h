#pragma once

#include "game/battle/telegraphs/AttackArea.h"

namespace game {

/// The boss's lava pool, which erupts once. Once set up it runs and removes itself.
class LavaBoss1 : public AttackArea {
public:
    explicit LavaBoss1(Collider& collider) : AttackArea(collider) {}

    void SetProperty(float damage);

private:
    void OnFrame() override;
    Routine AttackTurn(float time);

    bool _isEnableCollider = false;
};

} // namespace game
