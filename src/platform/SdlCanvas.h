#pragma once

#include "engine/device/Canvas.h"
#include "platform/GlyphAtlas.h"
#include "platform/Letterbox.h"
#include "platform/SpriteTextures.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

/// Draws frames with an SDL renderer, letterboxed in its output. Draws of one texture go out as one where nothing
/// drawn between them overlaps them, since a driver that draws on the processor keeps a copy of its whole drawing
/// state for every change of texture until the frame is drawn. The whole frame goes to SDL at its end, after the
/// letters that it added to the atlas: changing a texture that queued drawing still uses would have SDL and the driver
/// carry out all of that first.
class SdlCanvas : public engine::Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, Font& font, std::string assetDirectory);

    /// Clears the output and has `draw` fill it. Presenting it is left to the caller.
    void DrawFrame(const std::function<void(engine::Canvas&)>& draw);
    /// Has `draw` run without drawing, loading the textures that it would use side by side and putting its letters in
    /// the atlas. Done only for the first frame and after one that showed much that was new, where it is worth a pass.
    void Preload(const std::function<void(engine::Canvas&)>& draw);
    /// Prepares what later frames are likely to draw, while that can be done before `deadline`.
    void UseIdleTime(std::chrono::steady_clock::time_point deadline);

    void SetClip(const engine::Rect& clip) override;
    void DrawTriangles(const engine::SpriteInfo* sprite, std::span<const engine::Vertex> vertices, engine::Color color,
                       float scale) override;
    void DrawGlyphs(const engine::GlyphRun& run) override;

private:
    /// How the letters of a run go from the atlas to the output.
    struct Lettering {
        float size;
        float outline;
        /// From the atlas's pixels to the output's. Nothing for upright letters, which are copied pixel for pixel.
        std::optional<engine::Affine> turn;
    };

    void FitOutput();
    /// The bytes of so many screens' worth of pixels.
    std::size_t ScreensOfMemory(float screens) const;
    int LevelOfDetail(const engine::SpriteInfo& sprite, float scale) const;
    Lettering ChooseLettering(const engine::GlyphRun& run) const;
    GlyphAtlas::Key PlaceGlyph(char32_t character, engine::Vec2 pen, const Lettering& lettering,
                               engine::Affine& toOutput);
    void AddGlyph(char32_t character, engine::Vec2 pen, const Lettering& lettering, engine::Color color);
    void AddTriangle(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c, SDL_Color color);
    void AddVertex(engine::Vec2 position, engine::Vec2 uv, SDL_Color color);
    void Use(SDL_Texture* texture, bool blends);
    /// Ends the batch under way.
    void Flush();
    /// Gives SDL the new letters, and then the batches so far.
    void HandOver();

    SDL_Renderer& _renderer;
    Font& _font;
    /// The software renderer neither filters nor draws at fractions of a pixel.
    bool _isSoftware;
    SpriteTextures _sprites;
    std::optional<GlyphAtlas> _atlas;
    Letterbox _letterbox{engine::Vec2(1)};
    SDL_Rect _clip{};
    /// What a preloading run would draw.
    /// While the next frame is drawn ahead to learn what it will need.
    bool _isPreloading = false;
    /// Whether preloading stopped short of a letter that did not fit, which drawing then deals with as usual.
    /// The letters that the pass ahead met.
    std::vector<GlyphAtlas::Key> _preloadedLetters;
    bool _isShowingNew = true;
    long _loadsBefore = 0;

    /// Drawing with one texture, blending and clip, which goes to SDL as one.
    struct Batch {
        SDL_Texture* texture;
        bool blends;
        SDL_Rect clip;
        /// What its triangles cover on the output, within the clip.
        engine::Rect bounds;
        /// Its runs of `_vertices`, linked through `_runs` in the order they were drawn.
        std::size_t firstRun;
        std::size_t lastRun;
    };
    struct Run {
        std::size_t first;
        std::size_t count;
        std::optional<std::size_t> next;
    };
    /// Puts the batch under way in the latest batch of its kind that no batch after it overlaps, or else right after
    /// the last batch that it overlaps.
    void Place(std::size_t first, std::size_t count);

    std::vector<SDL_Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Run> _runs;
    /// A batch's runs side by side, as they go to SDL.
    std::vector<SDL_Vertex> _joined;
    /// Where the batch under way starts in `_vertices`, and what it covers so far.
    std::size_t _batchStart = 0;
    engine::Rect _batchBounds;
    SDL_Texture* _batchTexture = nullptr;
    bool _batchBlends = false;
    /// The clip that SDL has, when it has one of ours.
    std::optional<SDL_Rect> _givenClip;
};

} // namespace platform
