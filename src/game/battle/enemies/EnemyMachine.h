#pragma once

#include "engine/World.h"
#include "game/battle/StateManager.h"
#include "game/battle/enemies/Enemy.h"

namespace game {

/// The one life of an enemy's object: it shows up on its first frame, and is destroyed as soon as it is hidden.
template <class EState>
class EnemyMachine : public StateManager<EState>, public Enemy {
public:
    float CurrentHealth() const final { return Context().health.Current; }

protected:
    using Enemy::Enemy;

    virtual void InitializeStates() = 0;
    /// Once, whether it was killed or cleared away.
    virtual void OnLeaveField() = 0;

    void OnCreate() override {
        CreateContext(this->Owner());
        InitializeStates();
        this->SetCurrentState(EState::ShowUp);
    }

private:
    void OnFirstFrame() final { this->CurrentState()->EnterState(); }
    void OnHide() final {
        // Guarded, because an enemy that is never destroyed would hold up its wave for good.
        this->GetWorld().Guard([this] { OnLeaveField(); });
        this->Owner().Destroy();
    }
};

} // namespace game
