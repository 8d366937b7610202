/*
 * Maps the world to the screen by subtracting the owner's position, then scaling, flipping y and
 * centring through the lens.
 */
#include "engine/Camera.h"

#include "engine/World.h"

namespace engine {

void Camera::OnAttach() {
    GetWorld()._camera = this;
}

Vec2 Camera::WorldToViewport(Vec2 position) const {
    const Vec2 share = WorldToScreen(position) / kScreenSize;
    return {share.x, 1 - share.y};
}

Affine Camera::View() const {
    return Lens() * Affine::Of(-Owner().WorldPosition());
}

Affine Camera::Lens() const {
    // At 100 pixels per unit, (1, 1) in the camera's space lands on (640, 860).
    return Affine::Of(kScreenSize / 2.F, 0, {_pixelsPerUnit, -_pixelsPerUnit});
}

} // namespace engine
