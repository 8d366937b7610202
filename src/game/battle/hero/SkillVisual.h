#pragma once

#include "game/battle/hero/ISkillPlayer.h"
#include "game/core/Core.h"

namespace game {

/// One disc of the skill bar: shows whether its skill is locked, cooling down or ready.
class SkillVisual : public Component {
public:
    struct Links {
        /// Filled by the share of the cooldown that is left.
        Image& imageCountDown;
        Label& textCountDown;
        Object& lockObject;
        /// Shown while the skill waits for the next swing.
        Object& readyObject;
        Label& descriptionText;
    };
    explicit SkillVisual(Links links) : _links(links) {}

    void Init(std::shared_ptr<ISkillPlayer> skillPlayer) { _skillPlayer = std::move(skillPlayer); }
    /// Null before `Init`.
    ISkillPlayer* SkillPlayer() const { return _skillPlayer.get(); }
    /// Whether the skill is unlocked.
    bool IsSkillInit() const { return _isSkillInit; }

    void LockSkill();
    /// Also starts the cooldown of a skill that is ready.
    void UnlockSkill();
    void OnSkillActivate();

private:
    void OnFrame() override;
    void OnSkillDeactivate();
    void UpdateTimeCountDown();
    void ShowCooling(bool isCooling);

    Links _links;
    std::shared_ptr<ISkillPlayer> _skillPlayer;
    bool _isSkillInit = false;
    long _shownSeconds = -1;
};

} // namespace game
