#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {

/// Something that the player or the system did.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        Enter,
        Backspace,
        Escape,
        Pause,
        Resume,
        FocusLost,
        FocusGained,
    };

    Kind kind;
    /// Reference pixels from the top left, for the pointer and the wheel.
    Vec2 position{0};
    /// Positive away from the player, which scrolls towards the start.
    float wheelNotches = 0;
    std::string text{};
};

} // namespace engine
