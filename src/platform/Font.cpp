/*
 * Opens one font file at two sizes, a large one for measures and another for the pictures that
 * letters are traced from. Advance and Kerning return measures for a font size of 1, to be
 * multiplied by the real size. Shape and TraceAhead both turn a rendered picture into a GlyphShape
 * and fill the same map. None of the caches is locked, so calls on one Font must not overlap.
 */
#include "platform/Font.h"

#include "platform/Bitmap.h"
#include "platform/GlyphShape.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

/// Measures come in whole pixels, so they are taken at the size of the font's own grid.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kStandIn = U'?';
/// A thread of its own is worth starting for this many letters to trace.
constexpr std::size_t kLettersPerTracer = 4;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face Open(const std::string& path, int size) {
    Face face(TTF_OpenFont(path.c_str(), size), &TTF_CloseFont);
    if (!face) {
        ThrowSdlError("Cannot read the font " + path);
    }
    // Hinting would bend the outlines to the pixel grid of this one size, but the results are
    // scaled to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The bars keep a letter's overhang out of the measure.
float WidthBetweenBars(TTF_Font& face, std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters) {
        text.push_back(static_cast<Uint16>(character));
    }
    // The closing zero ends the text for SDL_ttf, which is given no length.
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(&face, text.data(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) {
            ThrowSdlError("Cannot start the font library");
        }
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

} // namespace

struct Font::Faces {
    explicit Faces(const std::string& path)
        : measuring(Open(path, kMeasuringSize)), tracing(Open(path, GlyphShape::kPixelsPerEm)) {}

    // Must stay the first member: it starts the library before the fonts are opened and, destroyed
    // last, stops it after they are closed.
    FontLibrary library;
    Face measuring;
    Face tracing;
};

Font::Font(const std::string& assetDirectory)
    : _faces(std::make_unique<Faces>(assetDirectory + "/fonts/Quicksand-Bold.ttf")) {}

// Defined here because the header only declares Faces and GlyphShape, and deleting them needs
// their full types.
Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), OrStandIn(character), nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // The left character fills the upper 32 bits, so AV (0x4100000056) and VA are separate
    // entries.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew) {
        // The font keeps its pairs in a table that only the shaping of a whole text reads.
        TTF_Font& face = *_faces->measuring;
        left = OrStandIn(left);
        right = OrStandIn(right);
        // The bars and the letters' own widths cancel out, leaving the pair's adjustment. With
        // widths of 1.65 for |AV|, 0.4 for ||, 1.1 for |A| and 1.0 for |V|, the result is -0.05.
        entry->second = WidthBetweenBars(face, {left, right}) + WidthBetweenBars(face, {}) -
                        WidthBetweenBars(face, {left}) - WidthBetweenBars(face, {right});
    }
    return entry->second;
}

const GlyphShape& Font::Shape(char32_t character) {
    character = OrStandIn(character);
    // The map holds pointers, so a returned reference survives the rehashing that later letters
    // cause.
    std::unique_ptr<GlyphShape>& shape = _shapes[character];
    if (!shape) {
        std::optional<Letter> letter = Render(character);
        shape = letter ? std::make_unique<GlyphShape>(letter->picture, letter->pen) : std::make_unique<GlyphShape>();
    }
    return *shape;
}

void Font::TraceAhead(const std::vector<char32_t>& characters) {
    // The font library is left to this thread; only the tracing, which is the slow part, goes to others.
    std::vector<std::pair<char32_t, std::optional<Letter>>> letters;
    for (char32_t character : characters) {
        character = OrStandIn(character);
        if (!_shapes.contains(character) &&
            std::ranges::find(letters, character, [](const auto& letter) { return letter.first; }) == letters.end()) {
            letters.emplace_back(character, Render(character));
        }
    }
    std::vector<std::unique_ptr<GlyphShape>> shapes(letters.size());
    std::atomic<std::size_t> next = 0;
    const auto trace = [&] {
        // The atomic counter gives each index to one thread, which writes only that slot of
        // shapes, so no lock is needed.
        for (std::size_t index = next++; index < letters.size(); index = next++) {
            const std::optional<Letter>& letter = letters[index].second;
            shapes[index] =
                letter ? std::make_unique<GlyphShape>(letter->picture, letter->pen) : std::make_unique<GlyphShape>();
        }
    };
    {
        // Ten letters start at most two tracers, and three start none. An unknown processor count
        // is reported as 0, and then this thread does all the work.
        std::vector<std::jthread> tracers(
            std::min<std::size_t>(letters.size() / kLettersPerTracer, std::thread::hardware_concurrency()));
        for (std::jthread& tracer : tracers) {
            tracer = std::jthread(trace);
        }
        // Leaving the block after this joins the tracers, so every shape is finished before it is
        // moved into the map.
        trace();
    }
    for (std::size_t index = 0; index < letters.size(); ++index) {
        _shapes[letters[index].first] = std::move(shapes[index]);
    }
}

std::optional<Font::Letter> Font::Render(char32_t character) const {
    TTF_Font* face = _faces->tracing.get();
    const SdlPointer<SDL_Surface> picture(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!picture) {
        return std::nullopt;
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The pen moves right by whatever the letter reaches to its left: a left edge of -3 puts it at
    // x = 3. Its y is the baseline, pushed down when the letter rises above the font's ascent.
    return Letter{Bitmap(*picture), engine::Vec2(std::max(-left, 0), std::max(top, TTF_FontAscent(face)))};
}

char32_t Font::OrStandIn(char32_t character) const {
    // Control characters are turned away without asking the font. Asking the measuring face is
    // enough, as both faces come from the same file.
    const bool isProvided = character >= U' ' && TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0;
    return isProvided ? character : kStandIn;
}

} // namespace platform
