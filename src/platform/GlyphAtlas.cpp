/*
 * Packs letters into the texture from left to right, in rows from the top. Find reserves a cell
 * and draws the letter in memory, Upload copies the waiting pictures to the texture, and Clear
 * starts the packing over. When Find returns null, the caller has to upload, draw what it has and
 * clear before asking again. Cell pointers stay valid until Clear.
 */
#include "platform/GlyphAtlas.h"

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/GlyphShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Vec2;

namespace {

/// The pixels around the pen that a letter touches, with a clear rim so that filtering never reads a neighbour.
SDL_Rect Extent(const GlyphShape& shape, const GlyphAtlas::Key& key) {
    const Vec2 shift{key.shift, 0};
    const Vec2 min = shape.Bounds().min * key.size + shift - key.outline;
    const Vec2 max = shape.Bounds().max * key.size + shift + key.outline;
    // With size 20, shift 0.25, outline 2 and bounds from 0.1 to 0.6, x runs from 0.25 to 14.25.
    // That gives left = -1 and a width of 17, rim included.
    const int left = static_cast<int>(std::floor(min.x)) - 1;
    const int top = static_cast<int>(std::floor(min.y)) - 1;
    return {left, top, static_cast<int>(std::ceil(max.x)) + 1 - left, static_cast<int>(std::ceil(max.y)) + 1 - top};
}

Bitmap Rasterise(const GlyphShape& shape, const GlyphAtlas::Key& key, const SDL_Rect& extent) {
    Bitmap picture(extent.w, extent.h);
    for (int y = 0; y < extent.h; ++y) {
        for (int x = 0; x < extent.w; ++x) {
            const Vec2 centre = Vec2(extent.x + x, extent.y + y) + Vec2(0.5F - key.shift, 0.5F);
            const float outside = shape.Distance(centre / key.size) * key.size - key.outline;
            // Coverage falls from full to none across one pixel centred on the edge: a distance of
            // -0.5 gives 255, 0 gives 127 and 0.5 gives 0.
            picture.At(x, y) = {255, 255, 255, static_cast<Uint8>(std::clamp(0.5F - outside, 0.F, 1.F) * 255)};
        }
    }
    return picture;
}

} // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer& renderer, Font& font, int side)
    : _font(font),
      _side(side),
      _texture(Own(SDL_CreateTexture(&renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, side, side),
                   "Cannot make a texture for the lettering")) {
    SDL_SetTextureBlendMode(Texture(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(Texture(), SDL_ScaleModeLinear);
}

const GlyphAtlas::Cell* GlyphAtlas::Find(const Key& key) {
    if (const auto known = _cells.find(key); known != _cells.end()) {
        return &known->second;
    }
    const GlyphShape& shape = _font.Shape(key.character);
    if (shape.Bounds().IsEmpty()) {
        // A blank is remembered with an empty area, taking no room and needing no upload.
        return &_cells[key];
    }

    const SDL_Rect extent = Extent(shape, key);
    if (_next.x + extent.w > _side) {
        // The new row starts below the tallest letter of the last one, so rows cannot overlap.
        _next = {0, _next.y + _rowHeight};
        _rowHeight = 0;
    }
    if (_next.y + extent.h > _side) {
        return nullptr;
    }
    const Cell cell{{_next.x, _next.y, extent.w, extent.h}, {extent.x, extent.y}};
    _next.x += extent.w;
    _rowHeight = std::max(_rowHeight, extent.h);

    _pending.emplace_back(cell.area, Rasterise(shape, key, extent));
    return &(_cells[key] = cell);
}

void GlyphAtlas::Upload() {
    for (const auto& [area, picture] : _pending) {
        SDL_UpdateTexture(Texture(), &area, picture.Surface()->pixels, picture.Surface()->pitch);
    }
    _pending.clear();
}

void GlyphAtlas::Clear() {
    // The texture keeps its old pixels; later uploads overwrite them, each with its whole area,
    // clear rim included.
    _pending.clear();
    _cells.clear();
    _next = {0, 0};
    _rowHeight = 0;
}

} // namespace platform
