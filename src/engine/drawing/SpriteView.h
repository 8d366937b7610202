#pragma once

#include "engine/drawing/Graphic.h"

namespace engine {

/// Draws a sprite at its own size, with its origin on the object's.
class SpriteView : public Graphic {
public:
    void SetSprite(const Sprite& sprite) { _sprite = Find(sprite); }
    Sprite GetSprite() const { return _sprite != nullptr ? Sprite(_sprite->name) : Sprite(); }
    void Draw(const Brush& brush) const override;

    Color color;

private:
    const SpriteInfo* _sprite = nullptr;
};

} // namespace engine
