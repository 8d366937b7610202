/*
 * Turns text into placed glyphs. `ReadLetters` strips colour tags and gives each letter its
 * colour, and a `Typesetter` then looks for the largest size it tries at which the lines fit the
 * box. `Break` splits the letters into lines and `Place` gives them positions; when no size works,
 * `Cut` ends the text with an ellipsis at the smallest one. Lines are views into the letters, so
 * the letters must outlive the typesetter.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kLinePitch = 1.15F;
/// Keeps a text that fits exactly from being shrunk over a rounding error, in ems.
constexpr float kTolerance = 1e-3F;
constexpr char32_t kEllipsis = U'\u2026';
constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::size_t kColorLength = 7;

// One character to be set; without a colour of its own it takes that of the style.
struct Letter {
    char32_t character;
    std::optional<Color> color;
};

using Line = std::span<const Letter>;

struct Lines {
    std::vector<Line> lines;
    /// Every letter found a place inside the box.
    bool isWhole = true;
};

std::optional<Color> OpeningColor(std::string_view text) {
    // The place of the closing bracket: 7 characters of "<color=" and 7 of "#rrggbb" put it at
    // index 14.
    constexpr std::size_t kBracket = kOpeningTag.size() + kColorLength;
    if (!text.starts_with(kOpeningTag) || text.size() <= kBracket || text[kBracket] != '>') {
        return std::nullopt;
    }
    return Color::Parse(text.substr(kOpeningTag.size(), kColorLength));
}

std::vector<Letter> ReadLetters(std::string_view text, bool isRich) {
    std::vector<Letter> letters;
    // A stack of the open tags' colours. The bottom entry stands for no tag and is never popped,
    // so a surplus closing tag is swallowed without effect.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        // A malformed opening tag has length 0 and so is read as ordinary letters.
        if (const std::size_t tag = isRich ? ColorTagLength(text) : 0; tag > 0) {
            if (const std::optional<Color> color = OpeningColor(text)) {
                colors.push_back(color);
            } else if (colors.size() > 1) {
                colors.pop_back();
            }
            text.remove_prefix(tag);
        } else if (const char32_t character = utf8::Take(text); character != U'\r') {
            // Dropping carriage returns leaves a single line feed of each Windows line ending.
            letters.push_back({character == U'\t' ? U' ' : character, colors.back()});
        }
    }
    return letters;
}

/// Sets one text in one box. Widths are in ems, and no step measures more letters than the box can hold.
class Typesetter {
public:
    Typesetter(Line letters, const TextStyle& style, Vec2 box, const Typeface& typeface)
        : _letters(letters), _style(style), _box(box), _typeface(typeface) {}

    TextLayout Set() const {
        // Never above the style's own size, so a large `smallestSize` cannot enlarge the text.
        const float smallest = std::min(_style.size, std::max(_style.smallestSize, 1.F));
        // Shrinking a little looks better than breaking a word.
        for (const bool breaksWords : {false, true}) {
            // The first round goes through the sizes with words kept whole. The second starts
            // again from the full size and may break words, but runs only for a style that wraps.
            for (float size = _style.size; _style.wraps || !breaksWords; size = std::max(smallest, Smaller(size))) {
                // `Break` sets its first line without asking about height, so the room for one
                // line is checked here.
                if (const Lines set = Break(size, breaksWords); set.isWhole && Room(size).y >= 1) {
                    return Place(set.lines, size);
                }
                if (!(size > smallest)) {
                    break;
                }
            }
        }
        return Cut(smallest);
    }

private:
    // The result is a whole number and always smaller than a positive size, so the search ends: 64
    // gives 62, and 32 gives 31.
    static float Smaller(float size) { return std::ceil(size * 0.97F) - 1; }

    Vec2 Room(float size) const {
        constexpr float kEndless = std::numeric_limits<float>::infinity();
        // The box in ems of this size, where a side of 0 becomes endless.
        return Vec2(_box.x != 0 ? _box.x / size : kEndless, _box.y != 0 ? _box.y / size : kEndless) + kTolerance;
    }

    float Kerning(Line line, std::size_t position) const {
        return position > 0 ? _typeface.Kerning(line[position - 1].character, line[position].character) : 0;
    }

    float Step(Line line, std::size_t position) const {
        return Kerning(line, position) + _typeface.Advance(line[position].character);
    }

    /// How many letters fit a width, up to the first line feed.
    std::size_t CountFitting(Line line, float width) const {
        std::size_t count = 0;
        for (; count < line.size() && line[count].character != U'\n'; ++count) {
            width -= Step(line, count);
            if (width < 0) {
                break;
            }
        }
        return count;
    }

    static Line WithoutLastBlanks(Line line) {
        while (!line.empty() && line.back().character == U' ') {
            line = line.first(line.size() - 1);
        }
        return line;
    }

    /// The length of a line that ends at a blank and holds at most `fitting` letters, or 0.
    static std::size_t LastBlank(Line rest, std::size_t fitting) {
        // Reads the letter just past those that fit, so `fitting` must be less than the length of
        // `rest`. That letter may itself be the blank: in "to be or", 5 fitting letters give the
        // line "to be", while 4 go back to "to".
        while (fitting > 0 && rest[fitting].character != U' ') {
            --fitting;
        }
        return fitting;
    }

    Lines Break(float size, bool breaksWords) const {
        const Vec2 room = Room(size);
        Lines set;
        Line rest = _letters;
        // Each turn sets one line, then the condition asks whether another has room. Two lines
        // take 1 + 1.15 = 2.15 ems and three take 3.3, so a room of 3 ems holds two. At least one
        // line is always set, even for an empty text, and `Cut` and `Place` rely on that.
        do {
            const std::size_t fitting = CountFitting(rest, room.x);
            if (fitting == rest.size()) {
                set.lines.push_back(rest);
                return set;
            }
            if (rest[fitting].character == U'\n') {
                set.lines.push_back(rest.first(fitting));
                // The line feed itself is skipped. One at the very end leaves nothing over and so
                // adds no empty line.
                rest = rest.subspan(fitting + 1);
            } else {
                const std::size_t blank = _style.wraps ? LastBlank(rest, fitting) : 0;
                const std::size_t length = blank > 0 ? blank : fitting;
                set.lines.push_back(WithoutLastBlanks(rest.first(length)));
                // With no letter placed the loop would never advance, and without a blank the word
                // may not be split in this round. The partial line stays in the set for `Cut` to
                // shorten.
                if (length == 0 || (blank == 0 && !breaksWords)) {
                    break;
                }
                rest = rest.subspan(length);
                // Blanks at the break are dropped so that the next line does not begin indented.
                while (!rest.empty() && rest.front().character == U' ') {
                    rest = rest.subspan(1);
                }
            }
            if (rest.empty()) {
                return set;
            }
        } while (1 + static_cast<float>(set.lines.size()) * kLinePitch <= room.y);
        set.isWhole = false;
        return set;
    }

    /// A box too low for even one line still gets one.
    TextLayout Cut(float size) const {
        Lines set = Break(size, _style.wraps);
        std::vector<Letter> last;
        if (!set.isWhole) {
            Line& line = set.lines.back();
            // Letters are given up until the ellipsis has room, and then any blanks in front of
            // it.
            line = WithoutLastBlanks(line.first(CountFitting(line, Room(size).x - _typeface.Advance(kEllipsis))));
            last.assign(line.begin(), line.end());
            last.push_back({kEllipsis, line.empty() ? std::nullopt : line.back().color});
            // The line now views `last`, which must therefore live until `Place` has read it.
            line = last;
        }
        TextLayout layout = Place(set.lines, size);
        layout.isCut = !set.isWhole;
        return layout;
    }

    TextLayout Place(const std::vector<Line>& lines, float size) const {
        TextLayout layout;
        layout.size = size;
        const float height = size * (1 + static_cast<float>(lines.size() - 1) * kLinePitch);
        // Counted from the box's centre: one line of size 20, centred in a height of 100, starts
        // at 80 / 2 - 50 = -10.
        const float top = (_box.y - height) * LeadingShare(_style.verticalAlign) - _box.y / 2;
        // Centres the capitals in the line's em. In that same line the baseline is at -10 + 17 =
        // 7, and capitals 14 high reach from -7 to 7.
        float baseline = top + size * (1 + TextLayout::kCapHeight) / 2;
        for (const Line line : lines) {
            // The width is summed before any glyph is placed, because the alignment needs it for
            // the first pen position.
            float width = 0;
            for (std::size_t position = 0; position < line.size(); ++position) {
                width += size * Step(line, position);
            }
            Vec2 pen((_box.x - width) * LeadingShare(_style.align) - _box.x / 2, baseline);
            for (std::size_t position = 0; position < line.size(); ++position) {
                const Letter& letter = line[position];
                pen.x += size * Kerning(line, position);
                layout.glyphs.push_back({letter.character, pen, letter.color.value_or(_style.color)});
                layout.isTagged.push_back(letter.color.has_value());
                pen.x += size * _typeface.Advance(letter.character);
            }
            // The last line's pen is the one that remains. An empty line sets it too, so a caret
            // has a place in an empty text.
            layout.end = pen;
            baseline += size * kLinePitch;
        }
        return layout;
    }

    Line _letters;
    const TextStyle& _style;
    Vec2 _box;
    const Typeface& _typeface;
};

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box, const Typeface& typeface) {
    const std::vector<Letter> letters = ReadLetters(text, style.isRich);
    return Typesetter(letters, style, box, typeface).Set();
}

std::size_t ColorTagLength(std::string_view text) {
    if (text.starts_with(kClosingTag)) {
        return kClosingTag.size();
    }
    // The 1 is for the closing bracket, which makes 15 for a whole opening tag.
    return OpeningColor(text) ? kOpeningTag.size() + kColorLength + 1 : 0;
}

} // namespace engine
