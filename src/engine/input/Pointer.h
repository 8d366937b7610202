#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class DrawList;
class ScrollView;

/// The finger or mouse: its raw state, the hit test, and the way from events to controls and scroll views.
class Pointer {
public:
    explicit Pointer(World& world);
    ~Pointer();

    /// Reference pixels from the top left.
    Vec2 Position() const { return _position; }
    bool IsDown() const { return _isDown; }
    /// True for the one frame in which it happened.
    bool WentDown() const { return _wentDown; }
    bool WentUp() const { return _wentUp; }
    /// What the latest press landed on, or null.
    Object* PressedObject() const { return _hit.Get(); }

    /// The topmost object that blocks the pointer at a screen position, or null.
    Object* HitTest(Vec2 position);
    /// The nearest control at or above the object, or null.
    static Object* ControlOf(Object* object);
    static bool IsUsable(const Object& control);

    /// Ends the press under way without a click.
    void CancelPress();

private:
    friend class World;

    void BeginFrame();
    void Handle(const InputEvent& event);
    void Press();
    void Move(Vec2 to);
    void Release();
    void LetGoOfControl();
    void Tell(Object& control, void (PointerHandler::*call)());

    World& _world;
    std::unique_ptr<DrawList> _drawList;
    Ref<Object> _hit;
    Ref<Object> _control;
    Ref<ScrollView> _held;
    Vec2 _position{0};
    Vec2 _pressPosition{0};
    Rect _pressRect;
    bool _isDown = false;
    bool _wentDown = false;
    bool _wentUp = false;
    bool _hasLeft = false;
    bool _isDragging = false;
};

} // namespace engine
