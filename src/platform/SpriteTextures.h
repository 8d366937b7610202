#pragma once

#include "engine/drawing/Sprite.h"
#include "platform/Bitmap.h"
#include "platform/Sdl.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// The sprites' textures. Each level of detail is loaded when first drawn, and the longest unused go when there are
/// too many. A sprite that grows or shrinks on screen soon wants the levels beside the one it has, so those are
/// decoded ahead in the time between frames, and only handed to the renderer once they are drawn or preloaded.
class SpriteTextures {
public:
    using Clock = std::chrono::steady_clock;

    struct Texture {
        /// Null when the file could not be read, which is logged once.
        SdlPointer<SDL_Texture> handle;
        bool isOpaque = false;
        std::size_t bytes = 0;
        long lastFrame = 0;
    };

    /// Level 0 has the sprite's full size, and each further level half of the one before.
    static constexpr int kSmallestLevel = 5;
    /// A sprite and one of its levels.
    using Wanted = std::pair<engine::SpriteInfo, int>;

    SpriteTextures(SDL_Renderer& renderer, std::string assetDirectory);
    ~SpriteTextures();

    const Texture& Find(const engine::SpriteInfo& sprite, int level);
    /// Until `EndPreload`, each texture that `Want` names and that is not loaded yet starts decoding at once, beside
    /// the others. One that cannot be read is left for `Find` to report.
    void BeginPreload();
    void Want(const engine::SpriteInfo& sprite, int level);
    /// Uploads what was wanted, each picture as soon as it is decoded.
    void EndPreload();
    /// How many textures have been loaded so far.
    long Loads() const { return _loads; }
    /// Drops textures until the rest fit the budget, but none that was drawn a moment ago.
    void EndFrame(std::size_t budgetBytes);
    /// Decodes levels ahead while one more can be done before `deadline` and those waiting to be drawn hold less than
    /// `budgetBytes`.
    void DecodeAhead(Clock::time_point deadline, std::size_t budgetBytes);

private:
    using Key = std::pair<int, int>;
    class Decoders;
    struct Expected {
        Key key;
        std::string name;
        std::chrono::microseconds time;
    };
    struct Decoded {
        Bitmap picture;
        long frame;
    };

    /// Safe to run on any thread.
    Bitmap Decode(const std::string& name, int level) const;
    Texture Upload(const Bitmap& picture, const std::string& name) const;
    /// The picture decoded ahead for `key`, if there is one, which it no longer keeps.
    std::optional<Bitmap> TakeDecoded(const Key& key);
    /// Uploads a preloaded picture and keeps it, or leaves it to `Find` when the renderer will not take it.
    void Place(const Wanted& wanted, const Bitmap& picture);
    /// Also expects the levels beside it, since the sprite has just been drawn at this one.
    Texture& Keep(const engine::SpriteInfo& sprite, int level, Texture texture);
    void Expect(const engine::SpriteInfo& sprite, int level);

    SDL_Renderer& _renderer;
    std::string _assetDirectory;
    /// By the sprite's number and the level.
    std::map<Key, Texture> _textures;
    std::size_t _bytes = 0;
    long _frame = 0;
    /// Levels yet to decode ahead, each with the time it may take, and those decoded but not yet drawn.
    std::deque<Expected> _expected;
    std::map<Key, Decoded> _decoded;
    std::size_t _decodedBytes = 0;
    std::unique_ptr<Decoders> _decoders;
    long _loads = 0;
};

} // namespace platform
