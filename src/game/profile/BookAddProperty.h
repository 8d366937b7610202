#pragma once

// NOLINTBEGIN(readability-identifier-naming)
namespace game {

/// What all the bought books add up to.
struct BookAddProperty {
    /// Percent of the hero's hit.
    float Attack = 0;
    /// Percent of his maximum health.
    float Defence = 0;
    /// Thousandths of his current health, healed at each swing.
    float LifeSteal = 0;
};

} // namespace game
// NOLINTEND(readability-identifier-naming)
