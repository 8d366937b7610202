/*
 * Looks up the price of an ability's next level, by level for the row and by ability for the
 * column.
 */
#include "game/profile/PropertyUpgradeElement.h"

#include "game/data/tables/BattleTables.h"

namespace game {

std::optional<float> NextAbilityCost(Ability ability, float level) {
    constexpr std::array kColumnOfAbility = {1, 0, 2};
    const auto& rows = DataUpgradeAbilityInitializer::Instance().DataUpgradeAbilityCost.ListUpgradeAbilityCost;
    // With 5 rows, level 3 reads row 3 and level 4 has no price.
    if (level >= static_cast<float>(std::ssize(rows) - 1)) {
        return std::nullopt;
    }
    return At(At(rows, level, "the ability costs"), At(kColumnOfAbility, ability, "the priced abilities"));
}

} // namespace game
