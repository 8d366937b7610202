#pragma once

#include "game/battle/hero/PlayerAnimatorController.h"
#include "game/battle/hero/PlayerAttack.h"
#include "game/battle/hero/PlayerContext.h"
#include "game/battle/hero/PlayerMoverment.h"
#include "game/battle/hero/PlayerStateMachine.h"

namespace game {

using PlayerState = UnitState<PlayerStateKey, PlayerContext>;

/// Waits for a direction press or, in automatic mode, for a reason to move.
class PlayerIdlState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void EnterState() override;
    void UpdateState() override;
    void ShouldClick(float dir) override;
    PlayerStateKey GetNextState() override;

private:
    bool CheckExistEnemy() const;

    bool _isActiveState = false;
    bool _shouldClick = false;
};

/// Walks up to the nearest enemy on one side and swings; in automatic mode, swing after swing while enemies remain.
class PlayerAttackState : public PlayerState, public ComponentPart {
public:
    PlayerAttackState(PlayerContext& context, PlayerStateKey key);

    void EnterState() override;
    void ExitState() override;
    void UpdateState() override;
    void ShouldClick(float dir) override;
    PlayerStateKey GetNextState() override;

private:
    /// The side of the nearest enemy, or 0 when there is none.
    float CheckExistEnemy() const;
    bool FindNearestEnemy();
    void QueueAnimation();
    Routine PlayAnimations(int step);
    void ChangeDirectionOnAutomaticMode();
    void ChooseAnimation(int step);
    void FindAndAttack();
    void StopSwing();

    PlayerAnimatorController _playerAnimatorController;
    PlayerAttack _playerAttack;
    PlayerMoverment _playerMoverment;
    Ref<RunningRoutine> _swing;
    bool _isActiveState = false;
    /// It wants to stay in this state.
    bool _shouldClick = false;
    /// The hit of the current swing is still to come.
    bool _enableAttack = false;
    float _direction = 0;
};

/// Lies still until the revival makes `Idle` current.
class PlayerDieState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void EnterState() override;
    PlayerStateKey GetNextState() override { return StateKey(); }
};

} // namespace game
