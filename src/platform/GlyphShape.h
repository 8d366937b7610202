#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace platform {

class Bitmap;

/// A letter as the distance from every point near it to its edge. From that it can be drawn at any size and at any
/// fraction of a pixel, and grown into a round outline of any width.
class GlyphShape {
public:
    /// The size at which a letter is traced.
    static constexpr int kPixelsPerEm = 96;
    /// The widest outline, in ems.
    static constexpr float kReach = 0.25F;

    /// A blank.
    GlyphShape() = default;
    /// `pen` is the pen's place in the picture.
    GlyphShape(const Bitmap& letter, engine::Vec2 pen);

    /// The letter's extent around the pen, in ems with y downwards. Empty for a blank.
    const engine::Rect& Bounds() const { return _bounds; }
    /// In ems, and negative inside the letter.
    float Distance(engine::Vec2 point) const;

private:
    engine::Rect _bounds;
    engine::Vec2 _pen{0};
    int _width = 0;
    int _height = 0;
    std::vector<std::int16_t> _distances;
};

} // namespace platform
