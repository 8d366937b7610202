/*
 * Writes the attack and health figures as whole numbers, rounding down so that 12.9 reads 12 and
 * no stat is overstated.
 */
#include "game/equipment/AbilityPlayerUpUI.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"

#include <cmath>

namespace game {

void AbilityPlayerUpUI::UpdateAttackAbility(float bonus) {
    _links.attackAbility.SetText(text::General(std::floor(bonus)));
}

void AbilityPlayerUpUI::UpdateHealthAbility(float bonus) {
    _links.healthAbility.SetText(text::General(std::floor(bonus)));
}

} // namespace game
