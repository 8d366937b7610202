#include "platform/SpriteTextures.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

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
    return static_cast<std::size_t>(picture.Surface()->pitch) * static_cast<std::size_t>(picture.Surface()->h);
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

/// Threads that decode the wanted pictures in the order they are asked for, and hand them back as they are done.
class SpriteTextures::Decoders {
public:
    explicit Decoders(const SpriteTextures& textures) : _textures(textures) {
        _threads.resize(std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders));
        for (std::jthread& thread : _threads) {
            thread = std::jthread([this] {
                Decode();
                // SDL keeps an error message for each thread that failed to read a file.
                SDL_TLSCleanup();
            });
        }
    }
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    ~Decoders() {
        {
            const std::lock_guard guard(_lock);
            _isClosed = true;
            _isAbandoned = true;
        }
        _wanted.notify_all();
        _room.notify_all();
    }

    /// False when it was asked for already.
    bool Add(const Wanted& sprite) {
        if (!_asked.insert(Key(sprite.first.number, sprite.second)).second) {
            return false;
        }
        {
            const std::lock_guard guard(_lock);
            _queue.push_back(sprite);
        }
        _wanted.notify_one();
        return true;
    }

    /// Hands each picture to `place` on the calling thread, as it is done. Nothing more may be added.
    void Finish(const std::function<void(const Wanted&, std::optional<Bitmap>&)>& place) {
        {
            const std::lock_guard guard(_lock);
            _isClosed = true;
        }
        _wanted.notify_all();
        for (std::size_t placed = 0; placed < _asked.size();) {
            std::unique_lock guard(_lock);
            _ready.wait(guard, [&] { return !_done.empty(); });
            auto done = std::exchange(_done, {});
            guard.unlock();
            _room.notify_all();
            for (auto& [sprite, picture] : done) {
                place(sprite, picture);
                ++placed;
            }
        }
    }

private:
    void Decode() {
        while (true) {
            std::unique_lock guard(_lock);
            _wanted.wait(guard, [&] { return !_queue.empty() || _isClosed; });
            if (_queue.empty() || _isAbandoned) {
                return;
            }
            const Wanted sprite = _queue.front();
            _queue.pop_front();
            guard.unlock();

            std::optional<Bitmap> picture;
            try {
                picture = _textures.Decode(sprite.first.name, sprite.second);
            } catch (const engine::Error&) {
                // Left for Find to report.
            }
            guard.lock();
            // Decoded pictures wait for their upload, so a few at a time keep their memory small.
            _room.wait(guard, [&] { return _done.size() < kMostDecoders || _isAbandoned; });
            _done.emplace_back(sprite, std::move(picture));
            _ready.notify_one();
        }
    }

    const SpriteTextures& _textures;
    std::mutex _lock;
    std::condition_variable _wanted;
    std::condition_variable _ready;
    std::condition_variable _room;
    std::deque<Wanted> _queue;
    std::vector<std::pair<Wanted, std::optional<Bitmap>>> _done;
    /// Only on the thread that adds.
    std::set<Key> _asked;
    bool _isClosed = false;
    bool _isAbandoned = false;
    /// Last, so that the threads end before what they use.
    std::vector<std::jthread> _threads;
};

SpriteTextures::~SpriteTextures() = default;

void SpriteTextures::BeginPreload() {
    _decoders = std::make_unique<Decoders>(*this);
}

void SpriteTextures::Want(const engine::SpriteInfo& sprite, int level) {
    const Key key{sprite.number, level};
    if (_textures.contains(key)) {
        return;
    }
    // Those decoded ahead between frames only want their upload.
    if (std::optional<Bitmap> picture = TakeDecoded(key)) {
        Place({sprite, level}, *picture);
        return;
    }
    _decoders->Add({sprite, level});
}

void SpriteTextures::EndPreload() {
    std::unique_ptr<Decoders> decoders = std::move(_decoders);
    decoders->Finish([&](const Wanted& wanted, std::optional<Bitmap>& picture) {
        if (picture) {
            Place(wanted, *picture);
        }
    });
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
