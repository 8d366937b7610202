#pragma once

#include "game/core/Core.h"

namespace game {

class PlayerStateMachine;
class SkillVisualController;
class SmoothCameraFollow;

/// What the hero's three states share.
struct PlayerContext {
    Collider& collider;
    Animator& animator;
    Object& transform;
    SmoothCameraFollow& smoothCameraFollow;
    PlayerStateMachine& playerStateMachine;
    SkillVisualController& skillVisualController;
    bool isAutomaticMode = false;
    bool isAlive = true;
};

} // namespace game
