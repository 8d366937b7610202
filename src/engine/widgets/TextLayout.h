#pragma once

#include "engine/device/Canvas.h"

#include <string>
#include <vector>

namespace engine {

class Typeface;

enum class Align { Start, Centre, End };

/// The share of the spare room that goes before something so aligned.
constexpr float LeadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    float size = 32;
    Color color{};
    /// How far the outline reaches beyond the letters, in pixels.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    /// Breaks lines at blanks before it starts to shrink.
    bool wraps = false;
    /// Reads "<color=#rrggbb>" and "</color>".
    bool isRich = false;
    /// A text that does not fit at this size is cut short with an ellipsis.
    float smallestSize = 18;
};

/// A text set inside a box, with positions from the box's centre and y downwards. A side of length 0 sets no limit.
struct TextLayout {
    /// The height of a capital, in ems.
    static constexpr float kCapHeight = 0.7F;

    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box, const Typeface& typeface);

    /// Their colours are those of the tags; `isTagged` tells which have one.
    std::vector<Glyph> glyphs;
    std::vector<bool> isTagged;
    float size = 0;
    /// Where the next character would go, on the baseline.
    Vec2 end{0};
    bool isCut = false;
};

/// The length of the colour tag that the text begins with, or 0.
std::size_t ColorTagLength(std::string_view text);

} // namespace engine
