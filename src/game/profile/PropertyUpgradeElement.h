#pragma once

#include "game/core/Enums.h"

#include <map>
#include <optional>

// NOLINTBEGIN(readability-identifier-naming)
namespace game {

/// One of the three abilities that gold raises level by level.
struct PropertyUpgradeElement {
    /// The price of the next level.
    float Cost = 0;
    /// What one level adds.
    float BonusAbility = 0;
    float Level = 0;
};

using AbilityMap = std::map<Ability, PropertyUpgradeElement>;

/// The price of the level after `level`. There is none from the cost table's last row on.
std::optional<float> NextAbilityCost(Ability ability, float level);

} // namespace game
// NOLINTEND(readability-identifier-naming)
