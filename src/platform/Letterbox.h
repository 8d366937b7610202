#pragma once

#include "engine/Math.h"

namespace platform {

/// Where the reference screen lies in a surface: centred, as large as fits, and on whole pixels.
class Letterbox {
public:
    explicit Letterbox(engine::Vec2 surfaceSize);

    /// The surface's pixels to one reference pixel.
    float Scale() const { return _scale.y; }
    engine::Vec2 ToSurface(engine::Vec2 reference) const { return _corner + reference * _scale; }
    /// A point on the bars lies outside the reference screen.
    engine::Vec2 ToReference(engine::Vec2 surface) const { return (surface - _corner) / _scale; }

private:
    engine::Vec2 _corner;
    engine::Vec2 _scale;
};

} // namespace platform
