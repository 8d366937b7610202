/*
 * Plays vibrations at one fixed strength on a haptic device that is looked for only once.
 */
#include "platform/Rumble.h"

namespace platform {

namespace {

constexpr float kStrength = 0.6F;

} // namespace

Rumble::~Rumble() {
    // Members are destroyed after this body, so the device is closed here, before its subsystem
    // quits.
    _device.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Rumble::Vibrate(std::int64_t milliseconds) {
    if (!_hasSearched) {
        Search();
    }
    if (_device && milliseconds > 0) {
        SDL_HapticRumblePlay(_device.get(), kStrength, static_cast<Uint32>(milliseconds));
    }
}

void Rumble::Search() {
    // Set first, so that a failed search is not repeated.
    _hasSearched = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        SdlPointer<SDL_Haptic> device(SDL_HapticOpen(index));
        if (device && SDL_HapticRumbleInit(device.get()) == 0) {
            _device = std::move(device);
        }
    }
}

} // namespace platform
