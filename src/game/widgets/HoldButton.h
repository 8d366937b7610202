/*
 * Releasing the control and sliding off it both end the hold, so coming back with the pointer
 * still down needs a new press.
 */
#pragma once

#include "engine/input/PointerHandler.h"
#include "game/core/Core.h"

namespace game {

/// Shows a tip while its control is held.
class HoldButton : public PointerHandler {
public:
    struct Links {
        Object& message;
        // A press shorter than this shows nothing.
        float holdTime = 0.1F;
    };
    explicit HoldButton(Links links) : _links(links) {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown() override;
    void OnPointerUp() override { LetGo(); }
    void OnPointerExit() override { LetGo(); }
    void LetGo();

    Links _links;
    bool _isHolding = false;
    float _holdTimer = 0;
};

} // namespace game
