#pragma once

#include "engine/drawing/Sprite.h"
#include "platform/Sdl.h"

#include <map>

namespace platform {

/// The sprites' textures. Each level of detail is loaded when first drawn, and the longest unused go when there are
/// too many.
class SpriteTextures {
public:
    struct Texture {
        /// Null when the file could not be read, which is logged once.
        SdlPointer<SDL_Texture> handle;
        bool isOpaque = false;
        std::size_t bytes = 0;
        long lastFrame = 0;
    };

    SpriteTextures(SDL_Renderer& renderer, std::string assetDirectory);

    /// Level 0 has the sprite's full size, and each further level half of the one before.
    const Texture& Find(const engine::SpriteInfo& sprite, int level);
    /// Drops textures until the rest fit the budget, but none that was drawn a moment ago.
    void EndFrame(std::size_t budgetBytes);

private:
    Texture Load(const engine::SpriteInfo& sprite, int level) const;

    SDL_Renderer& _renderer;
    std::string _assetDirectory;
    /// By the sprite's number and the level.
    std::map<std::pair<int, int>, Texture> _textures;
    std::size_t _bytes = 0;
    long _frame = 0;
};

} // namespace platform
