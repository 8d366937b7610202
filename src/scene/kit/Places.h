#pragma once

#include "engine/Object.h"

// Ways to place a rectangle in its parent. Unlike the engine's own space, they count y downwards, as drawings do:
// `Top(0, 60, 400, 80)` is 400 x 80 with its centre 60 pixels below the middle of the parent's top edge.
namespace scene::kit {

/// Called with the offset of the rectangle's centre from this point of the parent, then its width and height.
struct Spot {
    constexpr engine::Anchors operator()(float x, float y, float width, float height) const {
        return {anchor, anchor, {x - width / 2, -y - height / 2}, {x + width / 2, -y + height / 2}};
    }

    engine::Vec2 anchor;
};

constexpr Spot TopLeft{{0, 1}};
constexpr Spot Top{{0.5F, 1}};
constexpr Spot TopRight{{1, 1}};
constexpr Spot Left{{0, 0.5F}};
constexpr Spot Centre{{0.5F, 0.5F}};
constexpr Spot Right{{1, 0.5F}};
constexpr Spot BottomLeft{{0, 0}};
constexpr Spot Bottom{{0.5F, 0}};
constexpr Spot BottomRight{{1, 0}};

/// The parent's rectangle, less margins.
constexpr engine::Anchors Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}};
}

constexpr engine::Anchors Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

} // namespace scene::kit
