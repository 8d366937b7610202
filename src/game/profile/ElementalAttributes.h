#pragma once

#include "game/core/Enums.h"

// NOLINTBEGIN(readability-identifier-naming)
namespace game {

/// The strength of one of the five elements.
struct Attribute {
    game::AttributeType AttributeType{};
    float Attack = 0;
    float Defense = 0;
};

struct Physic {
    Physic() = default;
    Physic(float attack, float defense) : Attack(attack), Defense(defense), Stats(attack) {}

    /// Before items and books.
    float Attack = 0;
    float Defense = 0;
    /// The attack at start-up.
    float Stats = 0;
};

struct Health {
    Health() = default;
    explicit Health(float quantity) : Quantity(quantity), Current(quantity), Stats(quantity) {}

    /// The maximum.
    float Quantity = 0;
    float Current = 0;
    /// The base that the maximum is worked out from.
    float Stats = 0;
};

/// Its `Quantity` is the health that one tick restores.
using HealthRegen = Health;

/// The hero's stats. The profile owns them, and the hero changes them in place.
struct ElementalAttributes {
    Attribute Metal;
    Attribute Wood;
    Attribute Water;
    Attribute Fire;
    Attribute Earth;
    game::Physic Physic;
    game::Health Health;
    game::HealthRegen HealthRegen;
};

} // namespace game
// NOLINTEND(readability-identifier-naming)
