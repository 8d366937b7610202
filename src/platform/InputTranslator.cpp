/*
 * Translate sorts each SDL event by type and answers with at most one engine event, with pointer
 * positions converted to the reference screen. Mouse and finger share one pointer through _finger
 * and _isMouseDown: whichever is held shuts out a press of the other. Window changes clear that
 * claim when focus goes, and are reduced to one Pause or Resume for each real change.
 */
#include "platform/InputTranslator.h"

#include "platform/Letterbox.h"

namespace platform {

using engine::InputEvent;
using engine::Vec2;

namespace {

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
    // A held key gives one event, except Backspace, which goes on deleting.
    if (key.repeat != 0 && key.keysym.sym != SDLK_BACKSPACE) {
        return std::nullopt;
    }
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
        return InputEvent{InputEvent::Kind::Backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return InputEvent{InputEvent::Kind::Enter};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return InputEvent{InputEvent::Kind::Escape};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize) {
    const Letterbox letterbox(windowSize);
    const auto mouseAt = [&](int x, int y) { return letterbox.ToReference(Vec2(x, y)); };
    const auto finger = [&](Kind kind) {
        // SDL gives a finger's place as a share of the window, so 0.5 across a width of 800
        // becomes 400, the same units as the mouse.
        const Vec2 share(event.tfinger.x, event.tfinger.y);
        return FromFinger(kind, event.tfinger.fingerId, letterbox.ToReference(share * windowSize));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return FromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.which,
                         mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        return FromMouse(Kind::PointerMove, event.motion.which, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return InputEvent{Kind::Wheel, mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
        return finger(Kind::PointerDown);
    case SDL_FINGERMOTION:
        return finger(Kind::PointerMove);
    case SDL_FINGERUP:
        return finger(Kind::PointerUp);
    case SDL_TEXTINPUT:
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
        return FromKey(event.key);
    case SDL_WINDOWEVENT:
        return FromWindow(event.window.event);
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::FromMouse(Kind kind, Uint32 mouse, Vec2 position) {
    // SDL reports every touch a second time, as a mouse.
    if (mouse == SDL_TOUCH_MOUSEID || _finger) {
        return std::nullopt;
    }
    if (kind != Kind::PointerMove) {
        _isMouseDown = kind == Kind::PointerDown;
    }
    return InputEvent{kind, position};
}

std::optional<InputEvent> InputTranslator::FromFinger(Kind kind, SDL_FingerID finger, Vec2 position) {
    // Only a press can claim the pointer, so a second finger that stays down does not take over
    // when the first one lifts.
    if (kind == Kind::PointerDown && !_finger && !_isMouseDown) {
        _finger = finger;
    }
    // An empty _finger differs from every finger, so this also drops the moves and lifts of
    // fingers that hold no claim.
    if (_finger != finger) {
        return std::nullopt;
    }
    // The claim ends only after the check above, so the lift itself is still passed on.
    if (kind == Kind::PointerUp) {
        _finger.reset();
    }
    return InputEvent{kind, position};
}

std::optional<InputEvent> InputTranslator::FromWindow(Uint8 change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window.
        _finger.reset();
        // With both claims gone the next press of either kind is accepted, while an old finger's
        // later moves and lift are dropped.
        _isMouseDown = false;
        return InputEvent{Kind::FocusLost};
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::SetMinimised(bool isMinimised) {
    // Maximising a window that was not minimised also arrives here, and must not send a Resume
    // without a Pause.
    if (isMinimised == _isMinimised) {
        return std::nullopt;
    }
    _isMinimised = isMinimised;
    return InputEvent{isMinimised ? Kind::Pause : Kind::Resume};
}

} // namespace platform
