/*
 * Paints the box in one colour around a hole that is moved over the target every late frame.
 * `Follow` converts the target's screen rectangle to the mask's own space and stores it in the
 * hole object, from which `Draw` reads it back. Without a target the whole box is painted and the
 * hole object is inactive.
 */
#include "engine/widgets/HoleMask.h"

#include "engine/World.h"

namespace engine {

void HoleMask::FitTo(Object& target) {
    _target = target;
    Follow();
}

bool HoleMask::IsInHole(Vec2 screenPosition) const {
    return _target && _target->ScreenRect().Contains(screenPosition);
}

void HoleMask::Draw(const Brush& brush) const {
    const Rect box = brush.Box();
    if (!_target) {
        brush.Quad(nullptr, box, _links.color);
        return;
    }
    // Local positions have y upwards, the brush has it downwards.
    const Rect hole = Rect::Around(_links.hole.LocalPosition() * Vec2(1, -1), _links.hole.Size()).Grown(_links.margin);
    // Full-width strips above and below the hole, then the pieces left and right between them, so
    // no two overlap and a translucent colour stays even.
    for (const Rect& side : {Rect{box.min, {box.max.x, hole.min.y}}, Rect{{box.min.x, hole.max.y}, box.max},
                             Rect{{box.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {box.max.x, hole.max.y}}}) {
        brush.Quad(nullptr, side.Intersection(box), _links.color);
    }
    if (const SpriteInfo* edge = Find(_links.edge)) {
        brush.Sliced(*edge, hole, _links.color, hole.max.x);
    }
}

void HoleMask::OnLateFrame() {
    Follow();
}

void HoleMask::Follow() {
    if (_target) {
        GetWorld().SettleLayouts();
        const Rect place = Owner().ToScreen().Inverse().Bounds(_target->ScreenRect());
        _links.hole.SetAnchors({.offsetMin = -place.Size() / 2.F, .offsetMax = place.Size() / 2.F});
        _links.hole.SetLocalPosition(place.Centre());
    }
    _links.hole.SetActive(static_cast<bool>(_target));
}

} // namespace engine
