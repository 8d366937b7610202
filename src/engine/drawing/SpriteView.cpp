/*
 * Draws the sprite in its recorded box, or nothing without one.
 */
#include "engine/drawing/SpriteView.h"

namespace engine {

void SpriteView::Draw(const Brush& brush) const {
    if (_sprite != nullptr) {
        brush.Quad(_sprite, _sprite->box, color);
    }
}

} // namespace engine
