#pragma once

#include "engine/drawing/Sprite.h"

#include <span>

namespace engine {

struct Vertex {
    /// Reference pixels from the top left.
    Vec2 position;
    /// A share of the sprite, from its top left.
    Vec2 uv;
};

struct Glyph {
    char32_t character;
    /// The pen on the baseline, with y downwards.
    Vec2 position;
    Color color;
};

/// Letters of one size, with the outline that goes under all of them.
struct GlyphRun {
    std::span<const Glyph> glyphs;
    /// Pixels to the em.
    float size;
    float outline;
    Color outlineColor;
    /// From the glyphs' positions to the screen.
    Affine toScreen;
};

/// Where a frame is drawn, back to front, in reference pixels from the top left.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Holds until the next call. A frame starts with the whole screen.
    virtual void SetClip(const Rect& clip) = 0;
    /// Three vertices to a triangle. `color` multiplies the sprite, or fills the triangles when there is none.
    /// `scale` is how many reference pixels one of the sprite's covers, for choosing its level of detail.
    virtual void DrawTriangles(const SpriteInfo* sprite, std::span<const Vertex> vertices, Color color,
                               float scale) = 0;
    virtual void DrawGlyphs(const GlyphRun& run) = 0;
};

/// The measures of the game's one font, in ems.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// A character that the font lacks is measured and drawn as a stand-in.
    virtual float Advance(char32_t character) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
};

} // namespace engine
