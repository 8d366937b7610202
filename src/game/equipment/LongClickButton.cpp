/*
 * Fires once at the press, then from a coroutine that runs until the pointer is released.
 */
#include "game/equipment/LongClickButton.h"

#include "engine/widgets/Image.h"

#include <algorithm>

namespace game {
namespace {

constexpr Color kPointerDownColor = Color::Hex(0x797979);
constexpr Color kPointerUpColor = Color::Hex(0xFFFFFF);

} // namespace

void LongClickButton::OnPointerDown() {
    _links.backgroundButton.color = kPointerDownColor;
    onPress();
    onLongClick();
    Start(FireWhileHeld());
    log::Info("on click button");
}

void LongClickButton::OnPointerUp() {
    _links.backgroundButton.color = kPointerUpColor;
    StopRoutines();
}

Routine LongClickButton::FireWhileHeld() {
    // The first wait is not held to the minimum. With 0.8 and 0.1 the waits are 0.8, 0.4, 0.2, 0.1
    // and then 0.1 until the release.
    for (float interval = _links.requiredHoldTime;; interval = std::max(interval / 2, _links.minRequiredHoldTime)) {
        co_await Seconds(interval);
        onLongClick();
    }
}

} // namespace game
