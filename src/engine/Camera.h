#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// The reference screen, in pixels. The window shows it letterboxed at whatever size it has.
constexpr Vec2 kScreenSize{1080, 1920};

/// Shows the world around its object, which is at the centre of the screen. What hangs on that object stays put on
/// the screen and is drawn over everything else.
class Camera : public Component {
public:
    explicit Camera(float pixelsPerUnit) : _pixelsPerUnit(pixelsPerUnit) {}

    /// Reference pixels from the top left: y grows downwards, unlike the world's.
    Vec2 WorldToScreen(Vec2 position) const { return View() * position; }
    /// From (0, 0) at the lower left to (1, 1) at the upper right.
    Vec2 WorldToViewport(Vec2 position) const;
    /// From the world to the screen.
    Affine View() const;
    /// From the camera's own space to the screen.
    Affine Lens() const;

private:
    void OnAttach() override;

    float _pixelsPerUnit;
};

} // namespace engine
