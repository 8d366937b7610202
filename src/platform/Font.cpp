#include "platform/Font.h"

#include "platform/Bitmap.h"
#include "platform/GlyphShape.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

/// Measures come in whole pixels, so they are taken at the size of the font's own grid.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kStandIn = U'?';

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face Open(const std::string& path, int size) {
    Face face(TTF_OpenFont(path.c_str(), size), &TTF_CloseFont);
    if (!face) {
        ThrowSdlError("Cannot read the font " + path);
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The bars keep a letter's overhang out of the measure.
float WidthBetweenBars(TTF_Font& face, std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters) {
        text.push_back(static_cast<Uint16>(character));
    }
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

    FontLibrary library;
    Face measuring;
    Face tracing;
};

Font::Font(const std::string& assetDirectory)
    : _faces(std::make_unique<Faces>(assetDirectory + "/fonts/Quicksand-Bold.ttf")) {}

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
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew) {
        // The font keeps its pairs in a table that only the shaping of a whole text reads.
        TTF_Font& face = *_faces->measuring;
        left = OrStandIn(left);
        right = OrStandIn(right);
        entry->second = WidthBetweenBars(face, {left, right}) + WidthBetweenBars(face, {}) -
                        WidthBetweenBars(face, {left}) - WidthBetweenBars(face, {right});
    }
    return entry->second;
}

const GlyphShape& Font::Shape(char32_t character) {
    character = OrStandIn(character);
    std::unique_ptr<GlyphShape>& shape = _shapes[character];
    if (shape) {
        return *shape;
    }

    TTF_Font* face = _faces->tracing.get();
    const SdlPointer<SDL_Surface> picture(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (picture) {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
        const engine::Vec2 pen(std::max(-left, 0), std::max(top, TTF_FontAscent(face)));
        shape = std::make_unique<GlyphShape>(Bitmap(*picture), pen);
    } else {
        shape = std::make_unique<GlyphShape>();
    }
    return *shape;
}

char32_t Font::OrStandIn(char32_t character) const {
    const bool isProvided = character >= U' ' && TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0;
    return isProvided ? character : kStandIn;
}

} // namespace platform
