#pragma once

#include "engine/drawing/Graphic.h"

namespace engine {

/// Fills its rectangle with a sprite. A sprite with borders is nine-sliced; any other keeps its proportions unless
/// told to stretch.
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Radial };

    void SetSprite(const Sprite& sprite) { _sprite = Find(sprite); }
    Sprite GetSprite() const { return _sprite != nullptr ? Sprite(_sprite->name) : Sprite(); }
    void Draw(const Brush& brush) const override;

    Color color;
    bool stretches = false;
    /// Without a sprite, draws a plain rectangle in place of nothing.
    bool isSolid = false;
    /// The share that is drawn: from the left, or anticlockwise from the top.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;

private:
    void DrawRadial(const Brush& brush, const Rect& area) const;

    const SpriteInfo* _sprite = nullptr;
};

} // namespace engine
