#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

class PlayerStateMachine;
class RevivalPopup;

/// Takes the battle from the hero's death to his revival on a cleared field.
class GameStateManager : public Component, public SingleInstance<GameStateManager> {
public:
    struct Links {
        PlayerStateMachine& playerStateMachine;
        RevivalPopup& revivalPopup;
    };
    explicit GameStateManager(Links links) : _links(links) {}

    void OnPlayerDieEvent();
    void OnResetGameplayEvent();

private:
    Links _links;
};

} // namespace game
