#pragma once

#include "engine/physics/Collider.h"
#include "game/battle/AttackState.h"
#include "game/core/Core.h"

namespace game {

class PlayerStateMachine;

/// Resolves the hit of a swing against the enemies that were on its side when it began.
class PlayerAttack {
public:
    explicit PlayerAttack(PlayerStateMachine& playerStateMachine) : _playerStateMachine(playerStateMachine) {}

    /// `scale` is the facing, +1 or -1. Uses the list up, and answers whether anything was hit.
    bool AttackAllEnemies(float scale, Vec2 posAttack, AttackState attackState);

    std::vector<Ref<Collider>> listEnemyToAttack;

private:
    PlayerStateMachine& _playerStateMachine;
};

} // namespace game
