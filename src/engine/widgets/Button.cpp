#include "engine/widgets/Button.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) {
        // An unusable control is not told when the press ends.
        _pressed = false;
        onLookChanged();
    }
}

void Button::OnPointerDown() {
    SetPressed(true);
}

void Button::OnPointerUp() {
    SetPressed(false);
}

void Button::OnClick() {
    onClick();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) {
        onLookChanged();
    }
}

} // namespace engine
