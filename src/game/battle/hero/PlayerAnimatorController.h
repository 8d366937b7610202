#pragma once

#include "game/core/Core.h"

namespace game {

class ISkillPlayer;
class SkillVisualController;

/// Chooses and plays the hero's next swing: a ready skill, or else the next step of his combo.
class PlayerAnimatorController {
public:
    PlayerAnimatorController(Animator& playerAnimator, SkillVisualController& skillVisualController);

    /// The next combo step, or -1 when it took a skill off the bar's queue.
    int GetStepLoop();
    void PlayAnimationByStep(int step);
    bool CheckHasSkill() const { return _skillPlayer != nullptr; }
    /// The skill of the current swing; null for a combo step.
    const ISkillPlayer* SkillPlayer() const { return _skillPlayer; }

private:
    Animator& _playerAnimator;
    SkillVisualController& _skillVisualController;
    std::vector<std::string> _nameAnimation;
    int _stepStack = 0;
    const ISkillPlayer* _skillPlayer = nullptr;
};

} // namespace game
