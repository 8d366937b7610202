/*
 * Traces a letter's picture into a grid of signed distances, then reads them back at fractions of
 * a pixel. The constructor crops to the ink, adds a margin, seeds the pixels along the edge,
 * spreads those seeds over the grid and stores each distance with its sign. Distance blends the
 * stored numbers without the picture, so both must agree on the pen's place and the step scale.
 */
#include "platform/GlyphShape.h"

#include "platform/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Vec2;

namespace {

constexpr float kEm = GlyphShape::kPixelsPerEm;
/// Beyond the widest outline there is room for its soft edge at small sizes.
constexpr int kMargin = static_cast<int>(GlyphShape::kReach * kEm) + 6;
// Distances are stored as 16-bit steps. They are capped at kEm, and 96 * 256 = 24576 fits; a
// larger scale or em must keep that product below 32768.
constexpr float kStepsPerPixel = 256;

/// For every pixel of a grid, the nearest of the edge points that it has been told of.
class NearestEdges {
public:
    NearestEdges(int width, int height)
        : _width(width), _height(height), _cells(static_cast<std::size_t>(width * height)) {}

    void Seed(int x, int y, Vec2 towardsEdge) { At(x, y) = {towardsEdge.x, towardsEdge.y}; }
    float Distance(int x, int y) { return std::sqrt(At(x, y).Square()); }

    /// Hands each pixel's point on to its neighbours, in one sweep down the grid and one up.
    void Spread() {
        // Each row takes from the one before it, which must already be finished. The loop limits
        // keep Offer inside the grid, as it checks no bounds.
        for (const int step : {1, -1}) {
            for (int y = step > 0 ? 1 : _height - 2; y >= 0 && y < _height; y += step) {
                for (int x = 1; x < _width - 1; ++x) {
                    Offer(x, y, -1, -step);
                    Offer(x, y, 0, -step);
                    Offer(x, y, 1, -step);
                    Offer(x, y, -1, 0);
                }
                Offer(_width - 1, y, -1, 0);
                for (int x = _width - 2; x >= 0; --x) {
                    Offer(x, y, 1, 0);
                }
            }
        }
    }

private:
    struct Offset {
        // Until an edge point reaches it, a pixel counts as about 136 pixels away, beyond the cap
        // of kEm.
        float x = kEm;
        float y = kEm;
        float Square() const { return x * x + y * y; }
    };

    Offset& At(int x, int y) { return _cells[static_cast<std::size_t>(y) * _width + x]; }

    void Offer(int x, int y, int right, int down) {
        const Offset theirs = At(x + right, y + down);
        // An offset runs from the pixel to its edge point, so a left neighbour's (-2, 0) becomes
        // (-3, 0) here.
        const Offset offered{theirs.x + static_cast<float>(right), theirs.y + static_cast<float>(down)};
        if (offered.Square() < At(x, y).Square()) {
            At(x, y) = offered;
        }
    }

    int _width;
    int _height;
    std::vector<Offset> _cells;
};

SDL_Rect InkedArea(const Bitmap& letter) {
    // Starting inside out leaves a width of zero or less when nothing is inked, which the
    // constructor takes as a blank.
    SDL_Point min{letter.Width(), letter.Height()};
    SDL_Point max{0, 0};
    for (int y = 0; y < letter.Height(); ++y) {
        for (int x = 0; x < letter.Width(); ++x) {
            if (letter.At(x, y).a != 0) {
                min = {std::min(min.x, x), std::min(min.y, y)};
                max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
            }
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace

GlyphShape::GlyphShape(const Bitmap& letter, Vec2 pen) {
    const SDL_Rect ink = InkedArea(letter);
    if (ink.w <= 0) {
        return;
    }
    const Vec2 corner = Vec2(ink.x, ink.y) - pen;
    _bounds = {corner / kEm, (corner + Vec2(ink.w, ink.h)) / kEm};
    _pen = Vec2(kMargin) - corner;
    _width = ink.w + 2 * kMargin;
    _height = ink.h + 2 * kMargin;

    const auto cover = [&](int x, int y) {
        const bool isInked = x >= kMargin && y >= kMargin && x < kMargin + ink.w && y < kMargin + ink.h;
        return isInked ? static_cast<float>(letter.At(x - kMargin + ink.x, y - kMargin + ink.y).a) / 255.F : 0.F;
    };

    // A partly covered pixel tells how far off the edge is, and its neighbours tell in which direction.
    NearestEdges edges(_width, _height);
    for (int y = kMargin - 1; y <= kMargin + ink.h; ++y) {
        for (int x = kMargin - 1; x <= kMargin + ink.w; ++x) {
            const float here = cover(x, y);
            const Vec2 inwards{cover(x + 1, y) - cover(x - 1, y), cover(x, y + 1) - cover(x, y - 1)};
            const bool isOnEdge = (here > 0 && here < 1) || std::abs(inwards.x) == 1 || std::abs(inwards.y) == 1;
            if (isOnEdge) {
                // The edge is taken to lie where cover is one half: at 0.2 it is 0.3 pixels
                // further in, at 0.8 it is 0.3 back out.
                edges.Seed(x, y, engine::Normalized(inwards) * (0.5F - here));
            }
        }
    }
    edges.Spread();

    _distances.reserve(static_cast<std::size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float steps = std::min(edges.Distance(x, y), kEm) * kStepsPerPixel;
            _distances.push_back(static_cast<std::int16_t>(cover(x, y) > 0.5F ? -steps : steps));
        }
    }
}

float GlyphShape::Distance(Vec2 point) const {
    const Vec2 place = point * kEm + _pen - 0.5F;
    const int x = static_cast<int>(place.x);
    const int y = static_cast<int>(place.y);
    // The cast turns -0.5 into 0, so the negative side is tested on place itself. The last column
    // and row are refused because the blend reads one beyond x and y. A blank, with its width of
    // 0, ends here too.
    if (place.x < 0 || place.y < 0 || x >= _width - 1 || y >= _height - 1) {
        return 1;
    }
    const auto along = [&](int row) {
        const auto index = static_cast<std::size_t>(row) * _width + x;
        return engine::Lerp<float>(_distances[index], _distances[index + 1], place.x - static_cast<float>(x));
    };
    return engine::Lerp(along(y), along(y + 1), place.y - static_cast<float>(y)) / (kStepsPerPixel * kEm);
}

} // namespace platform
