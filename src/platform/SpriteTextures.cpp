#include "platform/SpriteTextures.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr long kSafeFrames = 30;
/// A level decoded ahead and not drawn within this many frames is let go.
constexpr long kDecodedFrames = 600;
/// A decode ahead must not hold up the next frame, so it starts only with room for a slow one of its size to spare.
constexpr auto kSpareTime = std::chrono::milliseconds(3);
constexpr float kPixelsPerMicrosecond = 25;
/// Larger pictures are left to the frame that draws them.
constexpr auto kLongestDecode = std::chrono::milliseconds(8);

std::chrono::microseconds DecodeTime(const engine::SpriteInfo& sprite, int level) {
    const engine::Vec2 size = sprite.box.Size() / std::ldexp(1.F, level);
    return std::chrono::microseconds(static_cast<long>(size.x * size.y / kPixelsPerMicrosecond));
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, std::string assetDirectory)
    : _renderer(renderer), _assetDirectory(std::move(assetDirectory)) {}

const SpriteTextures::Texture& SpriteTextures::Find(const engine::SpriteInfo& sprite, int level) {
    const Key key{sprite.number, level};
    const auto [entry, isNew] = _textures.try_emplace(key);
    Texture& texture = entry->second;
    if (isNew) {
        try {
            if (const auto decoded = _decoded.find(key); decoded != _decoded.end()) {
                texture = Upload(decoded->second.picture, sprite.name);
                _decoded.erase(decoded);
            } else {
                texture = Upload(Decode(sprite.name, level), sprite.name);
            }
            _bytes += texture.bytes;
        } catch (const engine::Error& error) {
            engine::log::Error("{}", error.what());
        }
        Expect(sprite, level - 1);
        Expect(sprite, level + 1);
    }
    texture.lastFrame = _frame;
    return texture;
}

void SpriteTextures::EndFrame(std::size_t budgetBytes) {
    ++_frame;
    std::erase_if(_decoded, [&](const auto& entry) { return _frame - entry.second.frame > kDecodedFrames; });
    while (_bytes > budgetBytes) {
        const auto oldest =
            std::ranges::min_element(_textures, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (_frame - oldest->second.lastFrame <= kSafeFrames) {
            return;
        }
        _bytes -= oldest->second.bytes;
        _textures.erase(oldest);
    }
}

void SpriteTextures::DecodeAhead(Clock::time_point deadline) {
    while (!_expected.empty()) {
        const Expected& next = _expected.front();
        if (next.time > kLongestDecode) {
            _expected.pop_front();
            continue;
        }
        if (Clock::now() + kSpareTime + next.time > deadline) {
            return;
        }
        const Expected expected = std::move(_expected.front());
        _expected.pop_front();
        if (_textures.contains(expected.key) || _decoded.contains(expected.key)) {
            continue;
        }
        try {
            _decoded.emplace(expected.key, Decoded{Decode(expected.name, expected.key.second), _frame});
        } catch (const engine::Error&) {
            // Left for the frame that draws it to report.
        }
    }
}

void SpriteTextures::Expect(const engine::SpriteInfo& sprite, int level) {
    const Key key{sprite.number, level};
    if (level >= 0 && level <= kSmallestLevel && !_textures.contains(key) && !_decoded.contains(key)) {
        _expected.push_back({key, sprite.name, DecodeTime(sprite, level)});
    }
}

Bitmap SpriteTextures::Decode(const std::string& name, int level) const {
    Bitmap picture = Bitmap::Load(_assetDirectory + "/art/" + name + (level == 0 ? ".png" : ".half.png"));
    for (int reached = 1; reached < level; ++reached) {
        picture = picture.Halved();
    }
    picture.BleedEdges();
    return picture;
}

SpriteTextures::Texture SpriteTextures::Upload(const Bitmap& picture, const std::string& name) const {
    const SDL_Surface& pixels = *picture.Surface();
    Texture texture{
        .handle = Own(SDL_CreateTexture(&_renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h),
                      "Cannot make a texture of " + name),
        .isOpaque = picture.IsOpaque(),
        .bytes = static_cast<std::size_t>(pixels.pitch * pixels.h),
    };
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace platform
