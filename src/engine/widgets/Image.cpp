/*
 * Draws a sprite or a plain colour, filled up to a share of its area. Sliced, stretched and plain
 * images take the whole box, others the largest area of the picture's proportions. A partial
 * radial fill goes before slicing, so it stretches the borders too.
 */
#include "engine/widgets/Image.h"

#include "engine/device/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Rect Fitted(Vec2 picture, Vec2 box) {
    // A picture of 100 by 50 in a box of 200 by 200 is doubled, to 200 by 100.
    return Rect::Around(Vec2(0), picture * std::min(box.x / picture.x, box.y / picture.y));
}

/// Where a ray from the middle of a unit square leaves it, turned anticlockwise from the top.
Vec2 RimPoint(float degrees) {
    const Vec2 ray(-std::sin(degrees * kRadiansPerDegree), -std::cos(degrees * kRadiansPerDegree));
    return 0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

} // namespace

void Image::Draw(const Brush& brush) const {
    // Written this way round so that NaN also draws nothing.
    if ((_sprite == nullptr && !isSolid) || !(fillAmount > 0)) {
        return;
    }
    const bool isSliced = _sprite != nullptr && _sprite->IsSliced();
    const bool fillsBox = _sprite == nullptr || isSliced || stretches;
    const Rect area = fillsBox ? brush.Box() : Fitted(_sprite->box.Size(), brush.size);
    const float share = std::min(fillAmount, 1.F);
    const float right = Lerp(area.min.x, area.max.x, share);
    if (fill == Fill::Radial && share < 1) {
        DrawRadial(brush, area);
    } else if (isSliced) {
        brush.Sliced(*_sprite, area, color, right);
    } else {
        // Area and source are cut by the same share, which crops the picture instead of squeezing
        // it.
        brush.Quad(_sprite, {area.min, {right, area.max.y}}, color, {Vec2(0), {share, 1}});
    }
}

void Image::DrawRadial(const Brush& brush, const Rect& area) const {
    // With steps of 45 degrees every corner falls between two wedges and none is cut off. A fill
    // of 0.3 sweeps 108 degrees in three wedges, the last from 90 to 108.
    constexpr float kWedge = 45;
    const float sweep = fillAmount * 360;
    std::vector<Vertex> vertices;
    for (int wedge = 0; static_cast<float>(wedge) * kWedge < sweep; ++wedge) {
        const float from = static_cast<float>(wedge) * kWedge;
        for (const Vec2 uv : {Vec2(0.5F), RimPoint(from), RimPoint(std::min(from + kWedge, sweep))}) {
            vertices.push_back({brush.toScreen * (area.min + area.Size() * uv), uv});
        }
    }
    const float stretch = _sprite != nullptr ? area.Size().x / _sprite->box.Size().x : 1;
    brush.canvas.DrawTriangles(_sprite, vertices, color.Faded(brush.opacity), Length(brush.toScreen.x) * stretch);
}

} // namespace engine
