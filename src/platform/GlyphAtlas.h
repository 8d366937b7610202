#pragma once

#include "platform/Bitmap.h"
#include "platform/Sdl.h"

#include <map>
#include <vector>

namespace platform {

class Font;

/// One texture of white letters and outlines, each drawn at the size that it has on the real screen.
class GlyphAtlas {
public:
    /// In screen pixels.
    struct Key {
        char32_t character;
        float size;
        float outline;
        /// How far the pen stands to the right of a whole pixel.
        float shift;

        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): it misreads the implied "< 0"
    };

    struct Cell {
        /// Empty for a blank.
        SDL_Rect area;
        /// From the pen's pixel to the top left of the area.
        SDL_Point offset;
    };

    GlyphAtlas(SDL_Renderer& renderer, Font& font, int side);

    SDL_Texture* Texture() const { return _texture.get(); }
    int Side() const { return _side; }
    /// The letters that it holds.
    std::size_t Count() const { return _cells.size(); }
    /// Null when the letter is new and there is no room left for it. A new letter is in the texture only after
    /// `Upload`.
    const Cell* Find(const Key& key);
    void Upload();
    /// Whatever uses the present cells must have been handed to the renderer first, after `Upload`.
    void Clear();

private:
    Font& _font;
    int _side;
    SdlPointer<SDL_Texture> _texture;
    std::map<Key, Cell> _cells;
    /// Letters drawn since the last upload, and where they go.
    std::vector<std::pair<SDL_Rect, Bitmap>> _pending;
    SDL_Point _next{0, 0};
    int _rowHeight = 0;
};

} // namespace platform
