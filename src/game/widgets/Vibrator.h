#pragma once

#include "engine/device/Device.h"
#include "engine/device/Services.h"

namespace game {

/// The game's way to the device's vibrator.
struct Vibrator {
    /// Returns at once; the vibration runs on by itself.
    static void Vibrate(engine::Device& device, std::int64_t milliseconds) { device.vibration.Vibrate(milliseconds); }
};

} // namespace game
