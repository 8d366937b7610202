#pragma once

#include "game/core/Core.h"
#include "game/core/Enums.h"

namespace game {

/// The amount of one currency, and the label that shows it.
struct ResourceElement {
    /// Adds to the amount and redraws it.
    void SetTMP(float quantity);

    TypeResource type{};
    /// Empty for a currency that no bar shows.
    Ref<Label> resourceText{};
    float quantityResource = 0;
};

} // namespace game
