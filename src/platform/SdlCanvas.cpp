#include "platform/SdlCanvas.h"

#include "engine/Camera.h"
#include "platform/Font.h"
#include "platform/GlyphShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

namespace platform {

using engine::Affine;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vertex;

namespace {

constexpr Rect kWholeScreen{Vec2(0), engine::kScreenSize};
constexpr Rect kNothing{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
constexpr SDL_Color kBarColor{0x3A, 0x1F, 0x16, 0xFF};

/// Textures are kept up to this many times the memory of the screen itself: the busiest fight, with its waves, comes
/// to seven and a half, and fewer has it decode pictures again as it plays.
constexpr float kBudgetScreens = 8;
/// And levels decoded ahead, up to this many, while they wait to be drawn.
constexpr float kDecodedAheadScreens = 1;
constexpr float kBytesPerPixel = 4;

/// Filtering reads two texels across, so a level with up to two to the pixel is the sharpest that does not alias.
constexpr float kSharpTexelsPerPixel = 2.05F;
/// Large sprites give up a little sharpness for a quarter of the memory.
constexpr float kThriftyTexelsPerPixel = 1.6F;
constexpr float kLargeSpriteArea = 320 * 320;

/// Smaller letters need placing at fractions of a pixel to look evenly spaced.
constexpr float kSmallLetterSize = 32;
constexpr float kShiftsPerPixel = 3;
constexpr float kLargestLetterSize = 192;

/// How far back a batch looks for an earlier one of its kind to join.
constexpr std::size_t kBatchesLookedBack = 64;
/// Batches this close are taken to overlap, against rounding on the way to the output.
constexpr float kOverlapMargin = 1;

/// New textures in a frame that make the next one worth preloading, such as a screen opening. Letters are not
/// counted: they cost the same whichever pass puts them in the atlas, and text that grows makes new ones every frame.
constexpr long kManyNew = 4;

bool IsSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The software renderer multiplies a triangle's area by its texel coordinates in 32 bits, and reads outside the
/// texture when that overflows. Upright rectangles it copies by another way.
bool IsLargeAndTurned(Vec2 a, Vec2 b, Vec2 c, float scale) {
    constexpr float kLargestArea = 256 * 128;
    const Vec2 side = (b - a) * scale;
    const Vec2 otherSide = (c - a) * scale;
    const bool hasLevelSide = a.y == b.y || b.y == c.y || c.y == a.y;
    return !hasLevelSide && std::abs(side.x * otherSide.y - side.y * otherSide.x) / 2 > kLargestArea;
}

Vertex Midpoint(const Vertex& from, const Vertex& to) {
    return {(from.position + to.position) / 2.F, (from.uv + to.uv) / 2.F};
}

/// The software renderer cuts an upright rectangle's source down to whole texels, and fills the rectangle with its
/// plain tint when none is left. The thin middle of a nine-slice comes to that at a coarse level of detail.
void SpanWholeTexel(std::array<Vertex, 3>& corners, Vec2 textureSize) {
    for (const int axis : {0, 1}) {
        const auto [low, high] = std::minmax({corners[0].uv[axis], corners[1].uv[axis], corners[2].uv[axis]});
        const float nextTexel = std::floor(low * textureSize[axis]) + 1;
        for (Vertex& corner : corners) {
            if (corner.uv[axis] == high && high * textureSize[axis] < nextTexel) {
                corner.uv[axis] = (nextTexel + 0.01F) / textureSize[axis];
            }
        }
    }
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.F, 1.F) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// Keeps to 32 sizes in each doubling, so that a text that grows smoothly meets the same ones again.
float QuantiseSize(float size) {
    const float bounded = std::clamp(size, 1.F, kLargestLetterSize);
    return RoundTo(bounded, std::ldexp(1.F, std::max(std::ilogb(bounded) - 5, -1)));
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, Font& font, std::string assetDirectory)
    : _renderer(renderer),
      _font(font),
      _isSoftware(IsSoftware(renderer)),
      _sprites(renderer, std::move(assetDirectory)) {}

void SdlCanvas::FitOutput() {
    SDL_Point output{};
    SDL_GetRendererOutputSize(&_renderer, &output.x, &output.y);
    _letterbox = Letterbox(Vec2(output.x, output.y));
    const int atlasSide = _letterbox.Scale() > 0.75F ? 2048 : 1024;
    if (!_atlas || _atlas->Side() != atlasSide) {
        _atlas.emplace(_renderer, _font, atlasSide);
    }
}

void SdlCanvas::Preload(const std::function<void(engine::Canvas&)>& draw) {
    if (!_isShowingNew) {
        return;
    }
    FitOutput();
    _isPreloading = true;
    _sprites.BeginPreload();
    const auto end = [&] {
        _isPreloading = false;
        _sprites.EndPreload();
    };
    try {
        draw(*this);
    } catch (...) {
        end();
        throw;
    }
    end();
    // The letters go in the atlas once their shapes are traced, side by side.
    std::vector<char32_t> characters(_preloadedLetters.size());
    std::ranges::transform(_preloadedLetters, characters.begin(), &GlyphAtlas::Key::character);
    _font.TraceAhead(characters);
    for (const GlyphAtlas::Key& key : std::exchange(_preloadedLetters, {})) {
        if (_atlas->Find(key) == nullptr) {
            break;
        }
    }
}

void SdlCanvas::DrawFrame(const std::function<void(engine::Canvas&)>& draw) {
    FitOutput();
    _vertices.clear();
    _batches.clear();
    _runs.clear();
    _batchStart = 0;
    _batchBounds = kNothing;
    SDL_SetRenderDrawColor(&_renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(&_renderer);
    _clip = {};
    _givenClip = std::nullopt;
    SetClip(kWholeScreen);
    draw(*this);
    Flush();
    HandOver();
    // Counted from the last frame's end, so that what preloading did counts too.
    _isShowingNew = _sprites.Loads() - _loadsBefore >= kManyNew;
    _loadsBefore = _sprites.Loads();

    _sprites.EndFrame(ScreensOfMemory(kBudgetScreens));
}

void SdlCanvas::UseIdleTime(std::chrono::steady_clock::time_point deadline) {
    _sprites.DecodeAhead(deadline, ScreensOfMemory(kDecodedAheadScreens));
}

std::size_t SdlCanvas::ScreensOfMemory(float screens) const {
    const Vec2 screen = engine::kScreenSize * _letterbox.Scale();
    return static_cast<std::size_t>(screen.x * screen.y * kBytesPerPixel * screens);
}

void SdlCanvas::SetClip(const Rect& clip) {
    if (_isPreloading) {
        return;
    }
    const Rect shown = clip.Intersection(kWholeScreen);
    const Vec2 min = glm::round(_letterbox.ToSurface(shown.min));
    const Vec2 size = glm::round(_letterbox.ToSurface(shown.max)) - min;
    const SDL_Rect area{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    if (!SDL_RectEquals(&area, &_clip)) {
        Flush();
        _clip = area;
    }
}

void SdlCanvas::DrawTriangles(const engine::SpriteInfo* sprite, std::span<const engine::Vertex> vertices, Color color,
                              float scale) {
    const SDL_Color tint = ToBytes(color);
    if (tint.a == SDL_ALPHA_TRANSPARENT) {
        return;
    }
    if (_isPreloading) {
        if (sprite != nullptr) {
            _sprites.Want(*sprite, LevelOfDetail(*sprite, scale));
        }
        return;
    }
    SDL_Point textureSize{};
    if (sprite == nullptr) {
        Use(nullptr, tint.a != SDL_ALPHA_OPAQUE);
    } else {
        const SpriteTextures::Texture& texture = _sprites.Find(*sprite, LevelOfDetail(*sprite, scale));
        if (!texture.handle) {
            return;
        }
        Use(texture.handle.get(), tint.a != SDL_ALPHA_OPAQUE || !texture.isOpaque);
        SDL_QueryTexture(texture.handle.get(), nullptr, nullptr, &textureSize.x, &textureSize.y);
    }
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        std::array corners{vertices[first], vertices[first + 1], vertices[first + 2]};
        if (_isSoftware && sprite != nullptr) {
            SpanWholeTexel(corners, Vec2(textureSize.x, textureSize.y));
        }
        AddTriangle(corners[0], corners[1], corners[2], tint);
    }
}

void SdlCanvas::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, SDL_Color color) {
    if (_isSoftware && _batchTexture != nullptr &&
        IsLargeAndTurned(a.position, b.position, c.position, _letterbox.Scale())) {
        const Vertex ab = Midpoint(a, b);
        const Vertex bc = Midpoint(b, c);
        const Vertex ca = Midpoint(c, a);
        AddTriangle(a, ab, ca, color);
        AddTriangle(ab, b, bc, color);
        AddTriangle(ca, bc, c, color);
        AddTriangle(ab, bc, ca, color);
        return;
    }
    for (const Vertex& vertex : {a, b, c}) {
        // SDL refuses a whole batch over one texture coordinate that rounding has put out of range.
        AddVertex(_letterbox.ToSurface(vertex.position), glm::clamp(vertex.uv, 0.F, 1.F), color);
    }
}

void SdlCanvas::DrawGlyphs(const engine::GlyphRun& run) {
    if (run.size <= 0 || run.toScreen.Determinant() == 0) {
        return;
    }
    if (!_isPreloading) {
        Use(_atlas->Texture(), true);
    }
    const auto pen = [&](const engine::Glyph& glyph) { return _letterbox.ToSurface(run.toScreen * glyph.position); };

    Lettering lettering = ChooseLettering(run);
    if (lettering.outline > 0) {
        for (const engine::Glyph& glyph : run.glyphs) {
            AddGlyph(glyph.character, pen(glyph), lettering, run.outlineColor);
        }
    }
    lettering.outline = 0;
    for (const engine::Glyph& glyph : run.glyphs) {
        AddGlyph(glyph.character, pen(glyph), lettering, glyph.color);
    }
}

int SdlCanvas::LevelOfDetail(const engine::SpriteInfo& sprite, float scale) const {
    const Vec2 size = sprite.box.Size();
    const bool isThrifty = _isSoftware || size.x * size.y > kLargeSpriteArea;
    const float densest = isThrifty ? kThriftyTexelsPerPixel : kSharpTexelsPerPixel;
    int level = 0;
    for (float texel = std::abs(scale) * _letterbox.Scale();
         texel * densest < 1 && level < SpriteTextures::kSmallestLevel; texel *= 2) {
        ++level;
    }
    return level;
}

SdlCanvas::Lettering SdlCanvas::ChooseLettering(const engine::GlyphRun& run) const {
    const float pixelsPerEm = run.size * _letterbox.Scale();
    const Vec2 across = run.toScreen.x * pixelsPerEm;
    const Vec2 down = run.toScreen.y * pixelsPerEm;
    const float trueSize = std::max(engine::Length(across), engine::Length(down));

    Lettering lettering{.size = QuantiseSize(trueSize), .outline = 0, .turn = {}};
    lettering.outline = RoundTo(std::min(run.outline / run.size, GlyphShape::kReach) * lettering.size, 0.125F);
    const bool isUpright =
        engine::Distance(across, {trueSize, 0}) < 0.01F && engine::Distance(down, {0, trueSize}) < 0.01F;
    if (!isUpright || trueSize > kLargestLetterSize) {
        lettering.turn = Affine{across / lettering.size, down / lettering.size};
    }
    return lettering;
}

GlyphAtlas::Key SdlCanvas::PlaceGlyph(char32_t character, Vec2 pen, const Lettering& lettering, Affine& toOutput) {
    GlyphAtlas::Key key{character, lettering.size, lettering.outline, 0};
    toOutput = lettering.turn.value_or(Affine{});
    toOutput.origin = pen;
    if (!lettering.turn) {
        const float shifts = lettering.size < kSmallLetterSize ? kShiftsPerPixel : 1;
        const float steps = std::round(pen.x * shifts);
        toOutput.origin = {std::floor(steps / shifts), std::round(pen.y)};
        key.shift = (steps - toOutput.origin.x * shifts) / shifts;
    }
    return key;
}

void SdlCanvas::AddGlyph(char32_t character, Vec2 pen, const Lettering& lettering, Color color) {
    Affine toOutput;
    const GlyphAtlas::Key key = PlaceGlyph(character, pen, lettering, toOutput);
    if (_isPreloading) {
        // Letters put in the atlas now are rasterised before the frame is drawn, and go to SDL ahead of its batches.
        _preloadedLetters.push_back(key);
        return;
    }

    const GlyphAtlas::Cell* cell = _atlas->Find(key);
    if (cell == nullptr) {
        // What is drawn so far must be done with the old letters before they are cleared away.
        Flush();
        HandOver();
        SDL_RenderFlush(&_renderer);
        _atlas->Clear();
        cell = _atlas->Find(key);
    }
    if (cell == nullptr || cell->area.w == 0) {
        return;
    }

    // Turned letters are filtered, which at the very edge of a cell would read what lies beside it.
    const float inset = lettering.turn ? 0.5F : 0;
    const SDL_Color tint = ToBytes(color);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 inCell = inset + corner * (Vec2(cell->area.w, cell->area.h) - 2 * inset);
        AddVertex(toOutput * (Vec2(cell->offset.x, cell->offset.y) + inCell),
                  (Vec2(cell->area.x, cell->area.y) + inCell) / static_cast<float>(_atlas->Side()), tint);
    }
}

void SdlCanvas::AddVertex(Vec2 position, Vec2 uv, SDL_Color color) {
    // Left to itself the software renderer cuts corners and sizes off separately, which opens seams.
    const Vec2 placed = _isSoftware ? glm::floor(position + 0.5F) : position;
    _vertices.push_back({{placed.x, placed.y}, color, {uv.x, uv.y}});
    _batchBounds = {glm::min(_batchBounds.min, placed), glm::max(_batchBounds.max, placed)};
}

void SdlCanvas::Use(SDL_Texture* texture, bool blends) {
    if (texture != _batchTexture || blends != _batchBlends) {
        Flush();
        _batchTexture = texture;
        _batchBlends = blends;
    }
}

void SdlCanvas::Flush() {
    // To SDL an empty clip means none at all.
    if (_vertices.size() > _batchStart && !SDL_RectEmpty(&_clip)) {
        Place(_batchStart, _vertices.size() - _batchStart);
    } else {
        _vertices.resize(_batchStart);
    }
    _batchStart = _vertices.size();
    _batchBounds = kNothing;
}

void SdlCanvas::Place(std::size_t first, std::size_t count) {
    const Rect clip{Vec2(_clip.x, _clip.y), Vec2(_clip.x + _clip.w, _clip.y + _clip.h)};
    const Rect bounds = _batchBounds.Intersection(clip);
    const Rect reach = bounds.Grown(kOverlapMargin);
    _runs.push_back({first, count, std::nullopt});
    const std::size_t run = _runs.size() - 1;
    // Everything after the place chosen was drawn earlier and lies apart from this batch, so may as well come first.
    std::size_t place = _batches.size() > kBatchesLookedBack ? _batches.size() - kBatchesLookedBack : 0;
    for (std::size_t index = _batches.size(); index-- > place;) {
        Batch& batch = _batches[index];
        if (batch.texture == _batchTexture && batch.blends == _batchBlends && SDL_RectEquals(&batch.clip, &_clip)) {
            _runs[batch.lastRun].next = run;
            batch.lastRun = run;
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            return;
        }
        if (!batch.bounds.Grown(kOverlapMargin).Intersection(reach).IsEmpty()) {
            place = index + 1;
            break;
        }
    }
    _batches.insert(_batches.begin() + static_cast<std::ptrdiff_t>(place),
                    {_batchTexture, _batchBlends, _clip, bounds, run, run});
}

void SdlCanvas::HandOver() {
    _atlas->Upload();
    for (const Batch& batch : _batches) {
        if (!_givenClip || !SDL_RectEquals(&batch.clip, &*_givenClip)) {
            _givenClip = batch.clip;
            SDL_RenderSetClipRect(&_renderer, &batch.clip);
        }
        const SDL_BlendMode mode = batch.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (batch.texture != nullptr) {
            SDL_SetTextureBlendMode(batch.texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(&_renderer, mode);
        }
        _joined.clear();
        for (std::optional<std::size_t> run = batch.firstRun; run; run = _runs[*run].next) {
            const auto start = _vertices.begin() + static_cast<std::ptrdiff_t>(_runs[*run].first);
            _joined.insert(_joined.end(), start, start + static_cast<std::ptrdiff_t>(_runs[*run].count));
        }
        SDL_RenderGeometry(&_renderer, batch.texture, _joined.data(), static_cast<int>(_joined.size()), nullptr, 0);
    }
    _batches.clear();
    _runs.clear();
    _vertices.clear();
    _batchStart = 0;
    _batchBounds = kNothing;
}

} // namespace platform
