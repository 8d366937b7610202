#pragma once

#include "engine/Object.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A window onto a longer content object, which it makes. It clips, drags with inertia and follows the wheel. The
/// content starts at the top or left edge, and its local position is how far it has been scrolled.
class ScrollView : public Component {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    /// Give it its length with `SetHeight` or `SetWidth`, or through a layout.
    Object& Content() const { return *_content; }
    Axis GetAxis() const { return _axis; }

    /// Pixels from the start.
    float Offset() const;
    /// Clamped to the content; it also ends any glide.
    void ScrollTo(float offset);
    /// Scrolls just far enough to bring a descendant wholly into view.
    void Reveal(const Object& descendant);

    /// Where the content is and how fast it glides: all that it takes to undo a scroll.
    struct Motion {
        Vec2 position;
        float velocity;
    };
    Motion GetMotion() const { return {Content().LocalPosition(), _velocity}; }
    void SetMotion(const Motion& motion) {
        Content().SetLocalPosition(motion.position);
        _velocity = motion.velocity;
    }

private:
    friend class Pointer;

    void OnAttach() override;
    void OnLateFrame() override;
    float Along(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : vector.x; }
    float Range() const;
    void MoveTo(float offset);
    void Drag(Vec2 screenStep);
    void Glide();

    Axis _axis;
    Ref<Object> _content;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _isHeld = false;
    bool _wasHeld = false;
};

} // namespace engine
