/*
 * Turns pointer events into calls on the handlers of one control and into scrolling. A press fixes
 * the control and the scroll view that the later moves and the release act on, whatever lies under
 * the pointer by then. Dragging the view takes the press away from the control, so a drag never
 * ends in a click. The one-frame flags are cleared in `BeginFrame`, which therefore has to run
 * before the frame's events.
 */
#include "engine/input/Pointer.h"

#include "engine/World.h"
#include "engine/drawing/DrawList.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Reference pixels that a press may wander and still be a press.
constexpr float kDragThreshold = 24;
constexpr float kWheelStep = 140;

template <class T>
T* Nearest(Object* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (T* component = object->Get<T>()) {
            return component;
        }
    }
    return nullptr;
}

} // namespace

Pointer::Pointer(World& world) : _world(world), _drawList(std::make_unique<DrawList>()) {}

Pointer::~Pointer() = default;

Object* Pointer::HitTest(Vec2 position) {
    // Collected anew for each test, so that it sees what earlier handlers have changed.
    _drawList->Collect(_world);
    return _drawList->HitTest(position);
}

Object* Pointer::ControlOf(Object* object) {
    const auto* handler = Nearest<PointerHandler>(object);
    return handler != nullptr ? &handler->Owner() : nullptr;
}

bool Pointer::IsUsable(const Object& control) {
    return std::ranges::all_of(control.Components(), [](const Component* component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component);
        return handler == nullptr || handler->IsUsable();
    });
}

void Pointer::BeginFrame() {
    _wentDown = false;
    _wentUp = false;
    if (_control && !_control->IsInView()) {
        LetGoOfControl();
    }
}

void Pointer::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case PointerDown:
        CancelPress();
        _position = event.position;
        Press();
        break;
    case PointerMove:
        Move(event.position);
        break;
    case PointerUp:
        Move(event.position);
        Release();
        break;
    case Wheel:
        if (auto* view = Nearest<ScrollView>(HitTest(event.position))) {
            // Two notches away from the player lower the offset by 280.
            view->ScrollTo(view->Offset() - event.wheelNotches * kWheelStep);
        }
        break;
    default:
        break;
    }
}

void Pointer::Press() {
    _isDown = true;
    _wentDown = true;
    _hasLeft = false;
    _isDragging = false;
    _pressPosition = _position;
    _hit = HitTest(_position);
    _held = Nearest<ScrollView>(_hit.Get());
    if (_held) {
        _held->_isHeld = true;
    }
    Object* control = ControlOf(_hit.Get());
    if (control != nullptr && IsUsable(*control)) {
        _control = control;
        // Taken before the handlers run, since they may shrink the control.
        _pressRect = control->ScreenRect();
        Tell(*control, &PointerHandler::OnPointerDown);
    }
}

void Pointer::Move(Vec2 to) {
    const Vec2 step = to - std::exchange(_position, to);
    if (_held && _isDragging) {
        _held->Drag(step);
    } else if (_held && Distance(_pressPosition, to) > kDragThreshold) {
        _isDragging = true;
        LetGoOfControl();
        // The handlers just told of the release may have destroyed the view. The first drag covers
        // the whole way from the press, so the distance below the threshold is not lost.
        if (_held) {
            _held->Drag(to - _pressPosition);
        }
    }
    // Leaving takes both the old rectangle and the hit test, and is told once in a press.
    if (_control && !_hasLeft && !_pressRect.Contains(to) && ControlOf(HitTest(to)) != _control.Get()) {
        _hasLeft = true;
        Tell(*_control, &PointerHandler::OnPointerExit);
    }
}

void Pointer::Release() {
    // `CancelPress` empties `_control`, so the click needs a reference of its own. It is checked
    // again afterwards, because `OnPointerUp` may destroy or disable the control.
    const Ref<Object> control = _control;
    // A pressed control shrinks, so a press on its rim counts by where the control was. One that has been covered
    // in the meantime gets no click.
    const bool isClick =
        control && (ControlOf(HitTest(_position)) == control.Get() ||
                    (_pressRect.Contains(_position) && ControlOf(HitTest(_pressRect.Centre())) == control.Get()));
    // A release whose press was already cancelled does not count.
    _wentUp = _wentUp || _isDown;
    CancelPress();
    if (isClick && control && IsUsable(*control)) {
        Tell(*control, &PointerHandler::OnClick);
    }
}

void Pointer::CancelPress() {
    _isDown = false;
    if (_held) {
        _held->_isHeld = false;
    }
    _held = {};
    LetGoOfControl();
}

void Pointer::LetGoOfControl() {
    // Emptied before the handlers are told, so one that cancels the press itself is not told
    // twice.
    if (const Ref<Object> control = std::exchange(_control, {})) {
        Tell(*control, &PointerHandler::OnPointerUp);
    }
}

void Pointer::Tell(Object& control, void (PointerHandler::*call)()) {
    for (Component* component : control.Components()) {
        if (const Ref<PointerHandler> handler = dynamic_cast<PointerHandler*>(component)) {
            _world.Guard([&] { (*handler.*call)(); });
        }
    }
}

} // namespace engine
