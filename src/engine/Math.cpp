/*
 * Holds the vector, rectangle, transform and colour arithmetic, with degenerate input such as a
 * zero length or a flat transform answered by a fixed value instead of a division by zero.
 */
#include "engine/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

float Distance(Vec2 from, Vec2 to) {
    return Length(to - from);
}

Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 1e-5F ? vector / length : Vec2(0);
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
    const float distance = Distance(from, target);
    // From (0, 0) towards (3, 4) with a step of 1, the distance is 5 and the result (0.6, 0.8). A
    // target within reach is returned exactly, which also keeps a zero distance out of the
    // division.
    return distance <= std::max(maxStep, 0.F) ? target : from + (target - from) / distance * maxStep;
}

// Solves a critically damped spring exactly over the frame, so two half frames end where one whole
// frame does, up to rounding. The caller must keep the velocity from call to call.
Vec2 SmoothDamp(Vec2 from, Vec2 target, Vec2& velocity, float smoothTime, float frameTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-stiffness * frameTime);
    const Vec2 gap = from - target;
    const Vec2 pull = (velocity + gap * stiffness) * frameTime;
    velocity = (velocity - pull * stiffness) * decay;
    return target + (gap + pull) * decay;
}

bool Rect::Contains(Vec2 point) const {
    // The upper edges are left out, so a point on the border of two adjoining rectangles belongs
    // to one of them.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that don't overlap give a min above the max, which Contains answers with false.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // The origin is still zero here, so this applies the linear part alone. Scale 2 at (10, 0)
    // inverts to scale 0.5 at (-5, 0).
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both axes: a unit square turned by 45 degrees gets a box
    // about 1.41 wide and high.
    return Rect::Around(*this * rect.Centre(), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

std::optional<Color> Color::Parse(std::string_view text) {
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so empty text is never indexed. A bad digit, as in "#12345G",
    // stops the reading short of the end.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        return std::nullopt;
    }
    return Hex(rgb);
}

} // namespace engine
