#pragma once

#include "engine/Error.h"

#include <array>

namespace game {

/// The kind of a hit by the hero.
enum class AttackState { Normal, Skill_1, Skill_2, Skill_3 }; // NOLINT(readability-identifier-naming)

inline float DamageFactor(AttackState kind) {
    static constexpr std::array kFactors{1.0F, 1.05F, 1.08F, 1.12F};
    return engine::At(kFactors, kind, "the damage factors");
}

} // namespace game
