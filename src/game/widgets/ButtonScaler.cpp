#include "game/widgets/ButtonScaler.h"

namespace game {

void ButtonScaler::OnFirstFrame() {
    OriginalScale();
}

void ButtonScaler::OnPointerDown() {
    if (!_isPressed) {
        _isPressed = true;
        AnimateTo(OriginalScale() * scaleDownFactor);
    }
}

void ButtonScaler::OnPointerUp() {
    if (_isPressed) {
        _isPressed = false;
        AnimateTo(OriginalScale());
        Owner().SetScale(OriginalScale());
    }
}

// Hiding stops the animation wherever it is.
void ButtonScaler::OnHide() {
    _isPressed = false;
    if (_originalScale) {
        Owner().SetScale(*_originalScale);
    }
}

// Input comes first in a frame, so a press can arrive before the first-frame call.
Vec2 ButtonScaler::OriginalScale() {
    if (!_originalScale) {
        _originalScale = Owner().Scale();
    }
    return *_originalScale;
}

void ButtonScaler::AnimateTo(Vec2 target) {
    StopRoutines();
    Start(Resize(target));
}

Routine ButtonScaler::Resize(Vec2 target) {
    const Vec2 start = Owner().Scale();
    float elapsed = 0;
    while (elapsed < scaleDuration) {
        Owner().SetScale(Lerp(start, target, elapsed / scaleDuration));
        elapsed += FrameTime();
        co_await NextFrame();
    }
    Owner().SetScale(target);
}

} // namespace game
