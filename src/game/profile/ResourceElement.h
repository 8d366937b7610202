#pragma once

#include "game/core/Core.h"

namespace game {

/// The amount of one currency, and the label that shows it.
struct ResourceElement {
    /// Adds to the amount and redraws it.
    void SetTMP(float quantity);

    /// Empty for a currency that no bar shows.
    Ref<Label> resourceText{};
    float quantityResource = 0;
};

} // namespace game
