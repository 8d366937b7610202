/*
 * Holds the fixed data of the heroes as a compile-time table. An entry's position is the hero's
 * id, and the hero screen builds one card for each entry, so reordering the table changes which
 * hero an id means.
 */
#pragma once

#include "game/equipment/TalentSystemProperty.h"

#include <array>

namespace scene {

// Plain data that needs no cleanup: the strings are literals, which live as long as the program.
struct HeroDesign {
    const char* name;
    const char* epithet;
    const char* avatar;
    const char* figure;
    // Too many entries do not compile, but missing ones are silently filled with defaults, so each
    // hero must list a full set. The same holds for the abilities.
    std::array<game::TalentSystemProperty::Design, game::TalentSystemProperty::kNodes> talents;
    /// Which of the "rooms/ability-..." emblems they have, counted from 0.
    std::array<int, game::TalentSystemProperty::kAbilities> abilities;
};

/// By hero id.
inline constexpr std::array kHeroRoster{
    HeroDesign{
        .name = "Ren",
        .epithet = "The Wandering Staff",
        .avatar = "portraits/avatar-1",
        .figure = "portraits/hero-1",
        .talents = {{
            {"Iron Grip", game::TalentType::Attack, 10, 10},
            {"Calm Breath", game::TalentType::CooldownSkill, 5, 20},
            {"Tiger Strike", game::TalentType::Attack, 5, 30},
            {"Long Reach", game::TalentType::RangeSkill, 10, 40},
            {"Dragon Fury", game::TalentType::Attack, 20, 50},
        }},
        .abilities = {0, 1, 4},
    },
    HeroDesign{
        .name = "Yue",
        .epithet = "The White Crane",
        .avatar = "portraits/avatar-2",
        .figure = "portraits/hero-2",
        .talents = {{
            {"Keen Edge", game::TalentType::Attack, 8, 15},
            {"Wide Wings", game::TalentType::RangeSkill, 12, 25},
            {"Still Water", game::TalentType::CooldownSkill, 8, 35},
            {"Moon Blade", game::TalentType::Attack, 22, 45},
            {"Swift Wind", game::TalentType::CooldownSkill, 12, 60},
        }},
        .abilities = {2, 3, 5},
    },
};

} // namespace scene
