/*
 * Turns rectangles of sprite or plain colour into triangles for the canvas, and keeps each
 * object's list of graphics. Quads and sliced sprites first pass the same visibility test, then
 * have their corners taken to the screen and their colour faded by the brush's opacity. Attaching
 * and destroying a graphic keep the owner's list in step, and the draw list reads that list to
 * paint.
 */
#include "engine/drawing/Graphic.h"

#include "engine/Assets.h"
#include "engine/World.h"
#include "engine/device/Canvas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::array<Vertex, 6> Triangles(const Affine& toScreen, const Rect& area, const Rect& source) {
    const Vertex topLeft{toScreen * area.min, source.min};
    const Vertex topRight{toScreen * Vec2(area.max.x, area.min.y), {source.max.x, source.min.y}};
    const Vertex bottomRight{toScreen * area.max, source.max};
    const Vertex bottomLeft{toScreen * Vec2(area.min.x, area.max.y), {source.min.x, source.max.y}};
    return {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
}

float Magnification(const Affine& toScreen, Vec2 stretch) {
    return std::max(Length(toScreen.x) * stretch.x, Length(toScreen.y) * stretch.y);
}

} // namespace

bool Brush::Shows(const Rect& area, Color color) const {
    const Rect seen = toScreen.Bounds(area).Intersection(clip);
    // The last test drops an area only when its visible part lies wholly under the cover; if any
    // of it sticks out, the whole is drawn.
    return color.a * opacity > 0 && !area.IsEmpty() && !seen.IsEmpty() && seen.Intersection(covered) != seen;
}

void Brush::Quad(const SpriteInfo* sprite, const Rect& area, Color color, const Rect& source) const {
    if (Shows(area, color)) {
        // Units drawn per sprite pixel: half of a 100 pixel wide sprite across 200 units gives 4.
        const Vec2 stretch = sprite != nullptr ? area.Size() / (source.Size() * sprite->box.Size()) : Vec2(1);
        canvas.DrawTriangles(sprite, Triangles(toScreen, area, source), color.Faded(opacity),
                             Magnification(toScreen, stretch));
    }
}

void Brush::Sliced(const SpriteInfo& sprite, const Rect& area, Color color, float rightLimit) const {
    if (!Shows(area, color)) {
        return;
    }
    // Borders that don't fit shrink together, so that corners stay round.
    const Vec2 room = area.Size() / (sprite.borderMin + sprite.borderMax + 1e-3F);
    const float shrink = std::min({1.F, room.x, room.y});
    const std::array<Vec2, 4> at{area.min, area.min + sprite.borderMin * shrink, area.max - sprite.borderMax * shrink,
                                 area.max};
    const std::array<Vec2, 4> uv{Vec2(0), sprite.borderMin / sprite.box.Size(),
                                 1.F - sprite.borderMax / sprite.box.Size(), Vec2(1)};

    std::array<Vertex, std::size_t{9} * 6> vertices{};
    Vertex* end = vertices.data();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect whole{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            const Rect piece{whole.min, {std::min(whole.max.x, rightLimit), whole.max.y}};
            if (!piece.IsEmpty()) {
                // The source is cut by the same share as the piece, so a limit crops the picture
                // and does not squeeze it: 10 left of 40 units show a quarter of that column.
                const float right = Lerp(uv[column].x, uv[column + 1].x, piece.Size().x / whole.Size().x);
                const Rect source{{uv[column].x, uv[row].y}, {right, uv[row + 1].y}};
                end = std::ranges::copy(Triangles(toScreen, piece, source), end).out;
            }
        }
    }
    // Skipped pieces leave no gap, as the span stops at the last vertex written.
    canvas.DrawTriangles(&sprite, {vertices.data(), end}, color.Faded(opacity), Magnification(toScreen, Vec2(shrink)));
}

// Graphics of one object are painted in the order they attach. An override must call this, or its
// graphic is never drawn.
void Graphic::OnAttach() {
    Owner()._graphics.push_back(this);
}

void Graphic::OnDestroy() {
    // The list holds plain pointers, so one left behind would be drawn after its graphic is gone.
    std::erase(Owner()._graphics, this);
}

const SpriteInfo* Graphic::Find(const Sprite& sprite) const {
    return sprite.name.empty() ? nullptr : &GetWorld().GetAssets().Find(sprite);
}

} // namespace engine
