#include "platform/SpriteTextures.h"

#include "engine/Log.h"
#include "platform/Bitmap.h"

#include <algorithm>

namespace platform {

namespace {

constexpr long kSafeFrames = 30;

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, std::string assetDirectory)
    : _renderer(renderer), _assetDirectory(std::move(assetDirectory)) {}

const SpriteTextures::Texture& SpriteTextures::Find(const engine::SpriteInfo& sprite, int level) {
    const auto [entry, isNew] = _textures.try_emplace({sprite.number, level});
    Texture& texture = entry->second;
    if (isNew) {
        try {
            texture = Load(sprite, level);
            _bytes += texture.bytes;
        } catch (const engine::Error& error) {
            engine::log::Error("{}", error.what());
        }
    }
    texture.lastFrame = _frame;
    return texture;
}

void SpriteTextures::EndFrame(std::size_t budgetBytes) {
    ++_frame;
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

SpriteTextures::Texture SpriteTextures::Load(const engine::SpriteInfo& sprite, int level) const {
    Bitmap picture = Bitmap::Load(_assetDirectory + "/art/" + sprite.name + (level == 0 ? ".png" : ".half.png"));
    for (int reached = 1; reached < level; ++reached) {
        picture = picture.Halved();
    }
    picture.BleedEdges();

    const SDL_Surface& pixels = *picture.Surface();
    Texture texture{
        .handle = Own(SDL_CreateTexture(&_renderer, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h),
                      "Cannot make a texture of " + sprite.name),
        .isOpaque = picture.IsOpaque(),
        .bytes = static_cast<std::size_t>(pixels.pitch * pixels.h),
    };
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace platform
