#pragma once

#include "engine/input/InputEvent.h"

#include <SDL_events.h>
#include <optional>

namespace platform {

/// Turns SDL's events into the engine's. There is one pointer: the left mouse button or the finger that came first.
class InputTranslator {
public:
    /// `windowSize` is in the units of SDL's mouse positions.
    std::optional<engine::InputEvent> Translate(const SDL_Event& event, engine::Vec2 windowSize);
    bool IsMinimised() const { return _isMinimised; }

private:
    using Kind = engine::InputEvent::Kind;

    std::optional<engine::InputEvent> FromMouse(Kind kind, Uint32 mouse, engine::Vec2 position);
    std::optional<engine::InputEvent> FromFinger(Kind kind, SDL_FingerID finger, engine::Vec2 position);
    std::optional<engine::InputEvent> FromWindow(Uint8 change);
    std::optional<engine::InputEvent> SetMinimised(bool isMinimised);

    std::optional<SDL_FingerID> _finger;
    bool _isMouseDown = false;
    bool _isMinimised = false;
};

} // namespace platform
