#pragma once

#include "engine/device/Services.h"
#include "platform/Sdl.h"

namespace platform {

/// Vibrates the first device that can, or nothing. The search is slow, so it waits for the first call.
class Rumble : public engine::Vibration {
public:
    ~Rumble() override;
    void Vibrate(std::int64_t milliseconds) override;

private:
    void Search();

    bool _hasSearched = false;
    SdlPointer<SDL_Haptic> _device;
};

} // namespace platform
