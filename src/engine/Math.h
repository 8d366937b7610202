#pragma once

#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

constexpr float kRadiansPerDegree = 0.017453292F;
constexpr float kDegreesPerRadian = 57.29578F;

float Length(Vec2 vector);
float Distance(Vec2 from, Vec2 to);
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// A step of at most `maxStep` that stops exactly on the target.
Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep);
/// One step of a critically damped approach; `velocity` carries its state between calls.
Vec2 SmoothDamp(Vec2 from, Vec2 target, Vec2& velocity, float smoothTime, float frameTime);

/// Not clamped.
template <class T>
constexpr T Lerp(T from, T to, float share) {
    return from + (to - from) * share;
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }
    Vec2 Centre() const { return (min + max) / 2.F; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// Carries points from one space into another: two axes and an origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns from the x axis towards the y axis, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));
    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A collapsed space has no inverse; it answers one that sends every point to zero.
    Affine Inverse() const;
    Rect Bounds(const Rect& rect) const;
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.F; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rrggbb".
    static std::optional<Color> Parse(std::string_view text);
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    bool operator==(const Color&) const = default;
};

} // namespace engine
