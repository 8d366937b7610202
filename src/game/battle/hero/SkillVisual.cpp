/*
 * Mirrors the state of one skill on its disc. While the skill is unlocked, each frame polls it and
 * shows either the ready mark or the remaining cooldown. Init must come before locking or
 * unlocking, since both read the skill's text.
 */
#include "game/battle/hero/SkillVisual.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <cmath>

namespace game {

void SkillVisual::LockSkill() {
    _links.textCountDown.Owner().SetActive(false);
    _links.lockObject.SetActive(true);
    _isSkillInit = false;
    _links.descriptionText.SetText(_skillPlayer->ToStringLock());
}

void SkillVisual::UnlockSkill() {
    _links.textCountDown.Owner().SetActive(true);
    _links.lockObject.SetActive(false);
    _isSkillInit = true;
    _links.descriptionText.SetText(_skillPlayer->ToStringUnlock());
    OnSkillActivate();
}

void SkillVisual::OnSkillActivate() {
    ShowCooling(true);
    // Must precede the update below, which reads the cooldown that this starts.
    _skillPlayer->Activate();
    UpdateTimeCountDown();
}

void SkillVisual::OnFrame() {
    if (!_isSkillInit) {
        return;
    }
    if (_skillPlayer->IsReady()) {
        OnSkillDeactivate();
    } else {
        UpdateTimeCountDown();
    }
}

void SkillVisual::OnSkillDeactivate() {
    ShowCooling(false);
}

void SkillVisual::UpdateTimeCountDown() {
    const float left = _skillPlayer->GetRemainingCooldown();
    // With 1.5 of 3 seconds left the fill is 0.5. The text is rebuilt only when the rounded second
    // changes: 2.6 shows 3, 2.4 shows 2.
    _links.imageCountDown.fillAmount = left / _skillPlayer->Cooldown();
    const long seconds = std::lround(left);
    if (std::exchange(_shownSeconds, seconds) != seconds) {
        _links.textCountDown.SetText(std::to_string(seconds));
    }
}

void SkillVisual::ShowCooling(bool isCooling) {
    _links.imageCountDown.Owner().SetActive(isCooling);
    _links.readyObject.SetActive(!isCooling);
}

} // namespace game
