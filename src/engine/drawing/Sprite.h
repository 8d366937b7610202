#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {

/// Names a baked picture, as "sheet/id". The empty sprite draws nothing.
struct Sprite {
    Sprite() = default;
    Sprite(std::string spriteName) : name(std::move(spriteName)) {}
    Sprite(const char* spriteName) : name(spriteName) {}
    bool operator==(const Sprite&) const = default;

    std::string name;
};

/// What the baker recorded about a sprite, in pixels with y downwards.
struct SpriteInfo {
    /// Its files are "art/<name>.png" and "art/<name>.half.png" in the packaged folder.
    std::string name;
    /// Counts from 0 through the catalogue.
    int number = 0;
    /// The picture's extent around its origin.
    Rect box;
    /// The left and top, and the right and bottom borders that keep their size when it is stretched.
    Vec2 borderMin{0};
    Vec2 borderMax{0};

    bool IsSliced() const { return borderMin != Vec2(0) || borderMax != Vec2(0); }
};

} // namespace engine
