#pragma once

#include "engine/Object.h"
#include "engine/drawing/Sprite.h"

namespace engine {

class Canvas;

/// Where and how one object is being drawn.
struct Brush {
    Canvas& canvas;
    /// From the object's own pixels, with y downwards from its origin, to the screen.
    Affine toScreen;
    Vec2 size;
    float opacity;
    /// The part of the screen that can be seen.
    Rect clip;
    /// A part of the screen that something opaque will be drawn over.
    Rect covered{};

    Rect Box() const { return Rect::Around(Vec2(0), size); }
    /// Whether any of an area of the object, in that colour, would be seen.
    bool Shows(const Rect& area, Color color) const;
    /// Draws the `source` share of a sprite, or plain colour without one, over an area of the object.
    void Quad(const SpriteInfo* sprite, const Rect& area, Color color, const Rect& source = {Vec2(0), Vec2(1)}) const;
    /// Stretches a sprite over an area, keeping its borders, and draws the part left of `rightLimit`.
    void Sliced(const SpriteInfo& sprite, const Rect& area, Color color, float rightLimit) const;
};

/// A component that draws. All graphics work in pixels: in the world they sit on objects scaled down to units.
class Graphic : public Component {
public:
    virtual void Draw(const Brush& brush) const = 0;

protected:
    void OnAttach() override;
    void OnDestroy() override;
    /// Null for the empty sprite.
    const SpriteInfo* Find(const Sprite& sprite) const;
};

} // namespace engine
