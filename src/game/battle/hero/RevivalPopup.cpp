/*
 * Ticks a label and a slider down together, then asks GameStateManager to reset the gameplay and
 * hides its own object.
 */
#include "game/battle/hero/RevivalPopup.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/battle/hero/GameStateManager.h"
#include "game/core/Text.h"

namespace game {
namespace {

// Both the wait in seconds and the slider's loss per tick, so the slider runs out with the clock
// only if its maximum matches kSeconds.
constexpr float kStep = 0.05F;

} // namespace

void RevivalPopup::StartCountDown() {
    _links.slider.SetValue(_links.slider.MaxValue());
    Start(CountDown());
}

Routine RevivalPopup::CountDown() {
    // Rounding leaves a last sliver above 0, so "0.0" is shown too.
    float left = kSeconds;
    while (left > 0) {
        _links.timeCountText.SetText(text::Fixed(left, 1));
        _links.slider.SetValue(_links.slider.Value() - kStep);
        co_await Seconds(kStep);
        left -= kStep;
    }
    GameStateManager::Instance().OnResetGameplayEvent();
    _links.timeCountText.SetText("0");
    Owner().SetActive(false);
}

} // namespace game
