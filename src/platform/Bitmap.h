#pragma once

#include "platform/Sdl.h"

namespace platform {

/// A picture in memory. Its colours are not multiplied by their opacity.
class Bitmap {
public:
    struct Pixel {
        Uint8 b, g, r, a;
    };
    /// Every renderer takes this format without converting it.
    static constexpr Uint32 kFormat = SDL_PIXELFORMAT_BGRA32;

    /// All transparent.
    Bitmap(int width, int height);
    /// Copies a surface of any format.
    explicit Bitmap(SDL_Surface& surface);
    static Bitmap Load(const std::string& pngPath);
    void Save(const std::string& pngPath) const;

    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    Pixel& At(int x, int y) const { return static_cast<Pixel*>(_surface->pixels)[y * _surface->w + x]; }
    SDL_Surface* Surface() const { return _surface.get(); }

    bool IsOpaque() const;
    /// Half as wide and high, rounded up; each pixel is the mean of those that it covers.
    Bitmap Halved() const;
    /// Gives the transparent pixels along an edge their neighbour's colour. Filtering would otherwise mix their black
    /// into the edge.
    void BleedEdges();

private:
    SdlPointer<SDL_Surface> _surface;
};

} // namespace platform
