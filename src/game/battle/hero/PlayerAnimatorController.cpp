#include "game/battle/hero/PlayerAnimatorController.h"

#include "engine/animation/Animator.h"
#include "game/battle/hero/SkillVisualController.h"
#include "game/widgets/AudioManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kPlaybackSpeed = 1.25F;

} // namespace

PlayerAnimatorController::PlayerAnimatorController(Animator& playerAnimator,
                                                   SkillVisualController& skillVisualController)
    : _playerAnimator(playerAnimator), _skillVisualController(skillVisualController) {
    for (const Clip& clip : playerAnimator.Clips()) {
        if (clip.name.starts_with("Attack")) {
            _nameAnimation.push_back(clip.name);
        }
    }
    std::ranges::sort(_nameAnimation);
    playerAnimator.speed = kPlaybackSpeed;
}

int PlayerAnimatorController::GetStepLoop() {
    _skillPlayer = _skillVisualController.GetCurrentReadySkill();
    if (CheckHasSkill()) {
        return -1;
    }
    _stepStack = _stepStack + 1 < std::ssize(_nameAnimation) ? _stepStack + 1 : 0;
    return _stepStack;
}

void PlayerAnimatorController::PlayAnimationByStep(int step) {
    if (!CheckHasSkill()) {
        const std::string& name = At(_nameAnimation, step, "the combo");
        _playerAnimator.SetTrigger(name);
        AudioManager::Instance().Play(name);
    } else {
        _playerAnimator.SetTrigger(_skillPlayer->NameAnimation());
        _skillVisualController.AfterActivateSkill(*_skillPlayer);
        AudioManager::Instance().Play("Skill-1");
    }
}

} // namespace game
