/*
 * Holds a picture as an SDL surface of one fixed format, so that the pixel code can treat it as a
 * plain array of `Pixel`. Pictures come in from a PNG or another surface by way of a copy into
 * that format, and can then be tested, halved, edge-filled or saved. A failure to make, read or
 * write one is thrown.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {

namespace {

constexpr const char* kNoMemory = "Cannot make a picture";

/// The span of `length` source pixels that one of `count` smaller ones covers, as its first and last.
std::pair<int, int> Covered(int index, int count, int length) {
    // Neighbouring spans share a pixel when the length is odd: 3 pixels over 2 give 0 to 1 and 1
    // to 2.
    return {index * length / count, ((index + 1) * length - 1) / count};
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : _surface(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat), kNoMemory)) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    // Without this the blit could blend the source over the empty surface and lose the colours of
    // see-through pixels. The caller's surface keeps the changed mode.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, Surface(), nullptr);
}

Bitmap Bitmap::Load(const std::string& pngPath) {
    return Bitmap(*Own(IMG_Load(pngPath.c_str()), "Cannot read " + pngPath));
}

void Bitmap::Save(const std::string& pngPath) const {
    // Encoded in memory, because the encoder overlooks a write that fails.
    std::vector<char> bytes(static_cast<std::size_t>(Width() + 1) * static_cast<std::size_t>(Height()) * 5 + 1024);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        ThrowSdlError(kNoMemory);
    }
    const bool isEncoded = IMG_SavePNG_RW(Surface(), stream, 0) == 0;
    // The stream's position is the encoded length, and can only be asked for before the stream is
    // closed.
    const Sint64 length = SDL_RWtell(stream);
    SDL_RWclose(stream);
    if (!isEncoded) {
        ThrowSdlError("Cannot encode " + pngPath);
    }

    std::ofstream file(pngPath, std::ios::binary);
    if (!file.write(bytes.data(), length).flush()) {
        throw engine::Error("Cannot write " + pngPath + ": " + std::strerror(errno));
    }
}

bool Bitmap::IsOpaque() const {
    // The end is the address one past the last pixel. Rows of 4-byte pixels have no padding, so
    // one run covers the whole picture.
    return std::all_of(&At(0, 0), &At(0, Height()), [](Pixel pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Width() + 1) / 2, (Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const auto [top, bottom] = Covered(y, half.Height(), Height());
        for (int x = 0; x < half.Width(); ++x) {
            const auto [left, right] = Covered(x, half.Width(), Width());
            int red = 0;
            int green = 0;
            int blue = 0;
            int alpha = 0;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const Pixel pixel = At(column, row);
                    // Colours are weighted by opacity, so a transparent pixel adds none. One
                    // opaque red pixel among four gives red 255 with alpha (255 + 2) / 4 = 64, not
                    // a darkened red.
                    red += pixel.r * pixel.a;
                    green += pixel.g * pixel.a;
                    blue += pixel.b * pixel.a;
                    alpha += pixel.a;
                }
            }
            // A wholly transparent block would divide by zero; its pixel stays as it was created.
            if (alpha > 0) {
                const auto mean = [](int sum, int count) { return static_cast<Uint8>((sum + count / 2) / count); };
                half.At(x, y) = {mean(blue, alpha), mean(green, alpha), mean(red, alpha),
                                 mean(alpha, (right - left + 1) * (bottom - top + 1))};
            }
        }
    }
    return half;
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            Pixel& pixel = At(x, y);
            if (pixel.a != 0) {
                continue;
            }
            Pixel strongest = pixel;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, Height() - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, Width() - 1); ++column) {
                    if (At(column, row).a > strongest.a) {
                        strongest = At(column, row);
                    }
                }
            }
            // Alpha stays 0, so a pixel filled here is never a source for the next one, and colour
            // spreads by one pixel only.
            pixel = {strongest.b, strongest.g, strongest.r, 0};
        }
    }
}

} // namespace platform
