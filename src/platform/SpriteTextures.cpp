#include "platform/SpriteTextures.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <thread>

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

std::size_t BytesOf(const Bitmap& picture) {
    return static_cast<std::size_t>(picture.Surface()->pitch * picture.Surface()->h);
}

std::chrono::microseconds DecodeTime(const engine::SpriteInfo& sprite, int level) {
    const engine::Vec2 size = sprite.box.Size() / std::ldexp(1.F, level);
    return std::chrono::microseconds(static_cast<long>(size.x * size.y / kPixelsPerMicrosecond));
}
/// Decoded pictures wait for their upload, so a few decoders at a time keep their memory small.
constexpr unsigned kMostDecoders = 8;

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, std::string assetDirectory)
    : _renderer(renderer), _assetDirectory(std::move(assetDirectory)) {}

const SpriteTextures::Texture& SpriteTextures::Find(const engine::SpriteInfo& sprite, int level) {
    const Key key{sprite.number, level};
    if (const auto found = _textures.find(key); found != _textures.end()) {
        found->second.lastFrame = _frame;
        return found->second;
    }
    Texture texture;
    try {
        if (std::optional<Bitmap> picture = TakeDecoded(key)) {
            texture = Upload(*picture, sprite.name);
        } else {
            texture = Upload(Decode(sprite.name, level), sprite.name);
        }
    } catch (const engine::Error& error) {
        engine::log::Error("{}", error.what());
    }
    return Keep(sprite, level, std::move(texture));
}

void SpriteTextures::EndFrame(std::size_t budgetBytes) {
    ++_frame;
    std::erase_if(_decoded, [&](const auto& entry) {
        const bool isStale = _frame - entry.second.frame > kDecodedFrames;
        _decodedBytes -= isStale ? BytesOf(entry.second.picture) : 0;
        return isStale;
    });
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

void SpriteTextures::Preload(std::vector<Wanted> wanted) {
    const auto key = [](const Wanted& sprite) { return Key(sprite.first.number, sprite.second); };
    std::erase_if(wanted, [&](const Wanted& sprite) { return _textures.contains(key(sprite)); });
    std::ranges::sort(wanted, {}, key);
    wanted.erase(std::unique(wanted.begin(), wanted.end(),
                             [&](const Wanted& left, const Wanted& right) { return key(left) == key(right); }),
                 wanted.end());
    // Those decoded ahead between frames only want their upload.
    std::erase_if(wanted, [&](const Wanted& sprite) {
        std::optional<Bitmap> picture = TakeDecoded(key(sprite));
        if (picture) {
            Place(sprite, *picture);
        }
        return picture.has_value();
    });

    // A window of decodes runs ahead of the uploads, which the renderer takes on this thread only.
    const std::size_t decoders = std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders);
    std::vector<std::future<std::optional<Bitmap>>> pictures;
    const auto decodeNext = [&] {
        if (pictures.size() < wanted.size()) {
            pictures.push_back(std::async(std::launch::async, [this, &sprite = wanted[pictures.size()]] {
                try {
                    return std::optional(Decode(sprite.first.name, sprite.second));
                } catch (const engine::Error&) {
                    return std::optional<Bitmap>(); // Left for Find to report.
                }
            }));
        }
    };
    for (std::size_t started = 0; started < decoders; ++started) {
        decodeNext();
    }
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const std::optional<Bitmap> picture = pictures[index].get();
        decodeNext();
        if (picture) {
            Place(wanted[index], *picture);
        }
    }
}

void SpriteTextures::DecodeAhead(Clock::time_point deadline, std::size_t budgetBytes) {
    while (!_expected.empty() && _decodedBytes < budgetBytes) {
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
            Bitmap picture = Decode(expected.name, expected.key.second);
            _decodedBytes += BytesOf(picture);
            _decoded.emplace(expected.key, Decoded{std::move(picture), _frame});
        } catch (const engine::Error&) {
            // Left for the frame that draws it to report.
        }
    }
}

std::optional<Bitmap> SpriteTextures::TakeDecoded(const Key& key) {
    const auto decoded = _decoded.find(key);
    if (decoded == _decoded.end()) {
        return std::nullopt;
    }
    std::optional<Bitmap> picture(std::move(decoded->second.picture));
    _decodedBytes -= BytesOf(*picture);
    _decoded.erase(decoded);
    return picture;
}

void SpriteTextures::Place(const Wanted& wanted, const Bitmap& picture) {
    try {
        Keep(wanted.first, wanted.second, Upload(picture, wanted.first.name));
    } catch (const engine::Error&) {
        // Left for Find to report.
    }
}

SpriteTextures::Texture& SpriteTextures::Keep(const engine::SpriteInfo& sprite, int level, Texture texture) {
    texture.lastFrame = _frame;
    _bytes += texture.bytes;
    ++_loads;
    Texture& kept = _textures.insert_or_assign(Key(sprite.number, level), std::move(texture)).first->second;
    Expect(sprite, level - 1);
    Expect(sprite, level + 1);
    return kept;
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
