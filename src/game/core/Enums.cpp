/*
 * Looks up the name of an enum member in a table that lists the names in the order the enum
 * declares them. A new member needs its name at the same place in its table, as nothing here ties
 * the two together.
 */
#include "game/core/Enums.h"

#include "engine/Error.h"

#include <array>

namespace game {

std::string_view Name(RankItem rank) {
    static constexpr std::array kNames{"Normal",     "Good",    "Better",  "Excellent1", "Excellent2",
                                       "Excellent3", "Epic1",   "Epic2",   "Epic3",      "Epic4",
                                       "Legend1",    "Legend2", "Legend3", "Legend4",    "Legend5"};
    // Ranks count from 1 but the table from 0: Good has the value 2 and finds entry 1.
    return engine::At(kNames, static_cast<std::ptrdiff_t>(rank) - 1, "the ranks");
}

std::string_view Name(TypeItem type) {
    static constexpr std::array kNames{"Weapon", "Necklace", "Glove", "Armor", "Belt", "Boots", "All"};
    return engine::At(kNames, type, "the item kinds");
}

std::string_view Name(ItemState state) {
    static constexpr std::array kNames{"Equip", "Unequip"};
    return engine::At(kNames, state, "the item states");
}

std::string_view Name(AbilityUnlock ability) {
    static constexpr std::array kNames{
        "BonusDamage", "BonusCriticalChance", "BonusCriticalDamage",    "BonusAttackSpeed", "BonusSpellDamage",
        "BonusHp",     "BonusHpRegen",        "BonusDodgeAttackChance", "BonusLifeSteal",   "BonusGold",
        "BonusExp"};
    return engine::At(kNames, ability, "the unlock abilities");
}

} // namespace game
