#pragma once

#include "game/core/SingleInstance.h"

namespace game {

/// The player's vibration setting, as the battle sees it.
class VibrationSwitch : public SingleInstance<VibrationSwitch> {
public:
    static bool IsOn() { return !HasInstance() || Instance().isVibrateOn; }

    bool isVibrateOn = true;

protected:
    ~VibrationSwitch() = default;
};

} // namespace game
