#pragma once

#include "game/core/Core.h"

namespace game {

/// Switches the analytics client on once it has checked what it needs. The game sends it no events.
class AnalyticsInit : public Component {
protected:
    void OnFirstFrame() override;
};

} // namespace game
