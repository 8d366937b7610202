/*
 * Fits the reference screen by its tighter side, at least one pixel large so that ToReference does
 * not divide by zero.
 */
#include "platform/Letterbox.h"

#include "engine/Camera.h"

#include <glm/common.hpp>

namespace platform {

using engine::kScreenSize;
using engine::Vec2;

Letterbox::Letterbox(Vec2 surfaceSize) {
    const Vec2 room = surfaceSize / kScreenSize;
    const Vec2 size = glm::max(glm::round(kScreenSize * glm::min(room.x, room.y)), 1.F);
    _corner = glm::floor((surfaceSize - size) / 2.F);
    _scale = size / kScreenSize;
}

} // namespace platform
