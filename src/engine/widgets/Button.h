#pragma once

#include "engine/Signal.h"
#include "engine/input/PointerHandler.h"

namespace engine {

/// A control that calls its listeners when it is pressed and released. It draws nothing itself.
class Button : public PointerHandler {
public:
    void SetInteractable(bool interactable);
    bool IsUsable() const override { return _interactable; }
    bool IsPressed() const { return _pressed; }

    Signal<> onClick;
    /// It was pressed, let go, or made usable or unusable.
    Signal<> onLookChanged;

private:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnClick() override;
    void SetPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace engine
