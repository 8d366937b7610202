#include "game/battle/hero/PlayerDamageManager.h"

#include "game/profile/PlayerProfile.h"
#include "game/widgets/ItemObject.h"

namespace game {
namespace {

float WornBonus(const SlotMap& slots, Ability kind) {
    float sum = 0;
    for (const auto& [type, cell] : slots) {
        // The cell's own switch: what he wears counts whether or not its screen is open.
        if (cell->Owner().IsActive() && cell->ItemInformation != nullptr) {
            const ItemBonus& bonus = cell->ItemInformation->ItemProperty.BonusAbility;
            sum += bonus.Key == kind ? bonus.Value : 0;
        }
    }
    return sum;
}

} // namespace

float PlayerDamageManager::CalculatePhysicDamage() const {
    return WornBonus(_profile.TypeItemInformation, Ability::ATTACK) + _profile.ElementalAttributes.Physic.Attack;
}

float PlayerDamageManager::CalculateHealthItem() const {
    return WornBonus(_profile.TypeItemInformation, Ability::HEALTH);
}

} // namespace game
