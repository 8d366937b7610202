#pragma once

#include "game/battle/AttackState.h"
#include "game/core/Rounding.h"

namespace game {

/// What the hero deals with one hit.
struct PlayerDamage {
    float physicDamage = 0;
    float attributeDamage = 0;

    /// The physical part that an enemy takes from a hit of this kind.
    float PhysicDamageOf(AttackState kind) const { return RoundHalfToEven(physicDamage * DamageFactor(kind)); }
};

} // namespace game
