/*
 * A press restarts the timer, `OnFrame` shows the message once `holdTime` is reached, and `LetGo`
 * hides it again and stops the count.
 */
#include "game/widgets/HoldButton.h"

namespace game {

void HoldButton::OnFirstFrame() {
    _links.message.SetActive(false);
}

void HoldButton::OnFrame() {
    if (!_isHolding) {
        return;
    }
    _holdTimer += FrameTime();
    if (_holdTimer >= _links.holdTime) {
        _links.message.SetActive(true);
    }
}

void HoldButton::OnPointerDown() {
    _isHolding = true;
    _holdTimer = 0;
}

void HoldButton::LetGo() {
    _isHolding = false;
    _links.message.SetActive(false);
}

} // namespace game
