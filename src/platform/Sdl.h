#pragma once

#include "engine/Error.h"

#include <SDL.h>
#include <memory>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Raises `failure` with the reason that SDL gave for its last error.
[[noreturn]] inline void ThrowSdlError(const std::string& failure, engine::Place place = engine::Place::Here()) {
    throw engine::Error(failure + ": " + SDL_GetError(), place);
}

/// Takes over what SDL has just made, or raises `failure` when it made nothing.
template <class T>
SdlPointer<T> Own(T* made, const std::string& failure, engine::Place place = engine::Place::Here()) {
    if (made == nullptr) {
        ThrowSdlError(failure, place);
    }
    return SdlPointer<T>(made);
}

} // namespace platform
