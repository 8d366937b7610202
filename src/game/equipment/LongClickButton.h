#pragma once

#include "engine/Signal.h"
#include "engine/input/PointerHandler.h"
#include "game/core/Core.h"

namespace game {

/// Fires at the press, and then again and again at a rising rate while it is held.
class LongClickButton : public PointerHandler {
public:
    struct Links {
        /// Darkened while held.
        Image& backgroundButton;
        /// The first interval in seconds. Each one after it is half as long, down to the minimum.
        float requiredHoldTime;
        float minRequiredHoldTime;
    };
    explicit LongClickButton(Links links) : _links(links) {}

    /// Once for each press, before its first firing.
    Signal<> onPress;
    Signal<> onLongClick;

private:
    void OnPointerDown() override;
    void OnPointerUp() override;
    Routine FireWhileHeld();

    Links _links;
};

} // namespace game
