/*
 * Moves a content object inside a clipping view and keeps the offset between 0 and the length that
 * sticks out. Drags move the content at once and add up their steps; the late frame turns the sum
 * into a speed, and once the view is let go `Glide` carries on at that speed until it fades or
 * meets an end.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The share of its speed that a glide has left after a second.
constexpr float kGlideDecay = 0.1F;
constexpr float kSlowestGlide = 20;
/// The seconds of a drag over which its speed is averaged.
constexpr float kSpeedMemory = 0.05F;

} // namespace

void ScrollView::OnAttach() {
    Owner().clipsChildren = true;
    Owner().blocksPointer = true;
    const Anchors topEdge{.min = {0, 1}, .max = {1, 1}};
    const Anchors leftEdge{.min = {0, 0}, .max = {0, 1}};
    _content = Owner().AddChild("Content", _axis == Axis::Vertical ? topEdge : leftEdge);
}

float ScrollView::Offset() const {
    // Scrolling moves content up or to the left, so the horizontal position is negated to make
    // both offsets count from 0 upwards.
    return Along(Content().LocalPosition() * Vec2(-1, 1));
}

void ScrollView::ScrollTo(float offset) {
    _velocity = 0;
    _draggedThisFrame = 0;
    MoveTo(offset);
}

void ScrollView::Reveal(const Object& descendant) {
    GetWorld().SettleLayouts();
    const Rect place = Owner().ToScreen().Inverse().Bounds(descendant.ScreenRect());
    const float centre = Along(place.Centre() * Vec2(1, -1));
    // How far the descendant's centre may lie from the view's middle while it is still wholly
    // visible. In a view of 400, an item of 100 has a slack of 150, so one centred 180 past the
    // middle scrolls by 30.
    const float slack = (Along(Owner().Size()) - Along(place.Size())) / 2;
    // Something longer than the view shows its start.
    ScrollTo(Offset() + std::min(std::max(0.F, centre - slack), centre + slack));
}

float ScrollView::Range() const {
    // The content may get its length from a layout that is still queued.
    GetWorld().SettleLayouts();
    return std::max(0.F, Along(Content().Size()) - std::max(0.F, Along(Owner().Size())));
}

void ScrollView::MoveTo(float offset) {
    const float clamped = std::clamp(offset, 0.F, Range());
    const Vec2 position = Content().LocalPosition();
    Content().SetLocalPosition(_axis == Axis::Vertical ? Vec2(position.x, clamped) : Vec2(-clamped, position.y));
}

void ScrollView::Drag(Vec2 screenStep) {
    const Affine fromScreen = Owner().ToScreen().Inverse();
    // Taking the origin away leaves a pure step, turned and scaled into the view's own space but
    // not shifted.
    const float step = Along((fromScreen * screenStep - fromScreen.origin) * Vec2(-1, 1));
    MoveTo(Offset() + step);
    _draggedThisFrame += step;
}

void ScrollView::OnLateFrame() {
    const float dragged = std::exchange(_draggedThisFrame, 0.F);
    // The first held frame drops the old speed, so pressing stops a glide.
    if (!std::exchange(_wasHeld, _isHeld) && _isHeld) {
        _velocity = 0;
    }
    if (!_isHeld && dragged == 0) {
        Glide();
    } else if (FrameTime() > 0) {
        // A frame of 0.01 seconds counts for a fifth, and one of 0.05 or more replaces the speed.
        // Holding still before letting go therefore wears the speed down.
        _velocity = Lerp(_velocity, dragged / FrameTime(), std::min(1.F, FrameTime() / kSpeedMemory));
    }
    // The content or the view may have changed size since the last move, so the offset is clamped
    // again.
    if (Offset() != 0 && Owner().IsInView()) {
        MoveTo(Offset());
    }
}

void ScrollView::Glide() {
    if (std::abs(_velocity) < kSlowestGlide || !Owner().IsInView()) {
        _velocity = 0;
        return;
    }
    const float wanted = Offset() + _velocity * FrameTime();
    MoveTo(wanted);
    // An offset other than the wanted one means that an end was reached, which stops the glide.
    // The power makes the decay independent of the frame rate: 1000 falls to about 316 in half a
    // second.
    _velocity = Offset() == wanted ? _velocity * std::pow(kGlideDecay, FrameTime()) : 0;
}

} // namespace engine
