#pragma once

#include "engine/input/PointerHandler.h"
#include "game/core/Core.h"

namespace game {

/// Shrinks its control while it is pressed. The resting size is the one that the control has on its first frame.
class ButtonScaler : public PointerHandler {
public:
    float scaleDownFactor = 0.9F;
    float scaleDuration = 0.1F;

private:
    void OnFirstFrame() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnHide() override;
    Vec2 OriginalScale();
    void AnimateTo(Vec2 target);
    Routine Resize(Vec2 target);

    std::optional<Vec2> _originalScale;
    bool _isPressed = false;
};

} // namespace game
