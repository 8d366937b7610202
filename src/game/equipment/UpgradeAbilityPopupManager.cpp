/*
 * Connects the ability cards to the player's gold and to the hero. A long click leads to BuyLevel,
 * which raises the level, applies it to the hero, takes the gold and then judges the cards again.
 * Gains of gold reach the cards through the resource signal. InitailizeOnStart has to come before
 * the rest, since it fills the map of cards that a purchase looks in.
 */
#include "game/equipment/UpgradeAbilityPopupManager.h"

#include "engine/animation/Animator.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/MissionCounter.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "game/equipment/LongClickButton.h"
#include "game/equipment/UpgradeAbilityElement.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"

namespace game {
namespace {

PropertyUpgradeElement& Property(Ability ability) {
    return PlayerProfile::Instance().AbilityProperties.at(ability);
}

float Gold() {
    return ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold);
}

} // namespace

// The map is filled first because the subscriptions below look their cards up in it, and a missing
// ability would throw. SetTMP also has to precede the first check of the cards, which asks them
// whether they are maxed.
void UpgradeAbilityPopupManager::InitailizeOnStart(PlayerProfile& profile,
                                                   SkillVisualController& skillVisualController) {
    for (UpgradeAbilityElement* element : _links.listElements) {
        _abilityElements[element->Type()] = element;
        element->SetTMP(Property(element->Type()));
        Listen(element->notEnouchMoneyButton, [this] { PlayNotifyAnimation(); });
    }
    PlayerStateMachine::Instance().InitializeOnStart(profile, skillVisualController);

    Listen(_abilityElements.at(Ability::ATTACK)->BuyButton().onLongClick, [this] { AddDamage(); });
    Listen(_abilityElements.at(Ability::HEALTH)->BuyButton().onLongClick, [this] { AddHealth(); });
    Listen(_abilityElements.at(Ability::REGEN)->BuyButton().onLongClick, [this] { AddHealthRegen(); });
    Listen(ResourceManager::Instance().onResourceAdded, [this] { CheckAllEnalbeButton(); });
    CheckAllEnalbeButton();
}

// The maxed test comes first because a maxed ability may have a stored cost of 0, which any amount
// of gold would cover.
void UpgradeAbilityPopupManager::CheckAllEnalbeButton() {
    const float gold = Gold();
    for (const auto& [ability, element] : _abilityElements) {
        if (element->IsMaxed() || gold < Property(ability).Cost) {
            element->DisableButton();
        } else {
            element->EnableButton();
        }
    }
}

void UpgradeAbilityPopupManager::AddDamage() {
    BuyLevel(Ability::ATTACK, &PlayerStateMachine::AddPhysicAttack);
}

void UpgradeAbilityPopupManager::AddHealth() {
    BuyLevel(Ability::HEALTH, &PlayerStateMachine::AddHealth);
}

void UpgradeAbilityPopupManager::AddHealthRegen() {
    BuyLevel(Ability::REGEN, &PlayerStateMachine::AddHealthRegen);
}

void UpgradeAbilityPopupManager::PlayNotifyAnimation() {
    _links.notifyAnimator.SetTrigger("Notify");
    log::Info("notify anim");
}

// Buys one level and applies it through the given hero method.
void UpgradeAbilityPopupManager::BuyLevel(Ability ability, void (PlayerStateMachine::*apply)()) {
    PropertyUpgradeElement& property = Property(ability);
    // The price is kept aside because property.Cost is about to become that of the following
    // level. Going from level 4 to 5 pays the price found at 4, while the card already shows the
    // one found at 5.
    const std::optional<float> price = NextAbilityCost(ability, property.Level);
    // The purchase is judged here again, as the long click reaches this method whatever state the
    // card is in.
    if (!price || Gold() < *price) {
        return;
    }
    UpgradeAbilityElement& element = *_abilityElements.at(ability);
    PlayClick();
    element.ActiveAnimation();
    property.Level += 1;
    // At the top level there is no next price, so the cost becomes 0. The card then shows MAX
    // instead.
    property.Cost = NextAbilityCost(ability, property.Level).value_or(0);
    element.SetTMP(property);

    PlayerStateMachine& hero = PlayerStateMachine::Instance();
    (hero.*apply)();
    hero.ShowUpAnimationUpgrade();
    // Equipment adds to attack or health and not to regeneration, so a regeneration level skips
    // this step.
    if (ability != Ability::REGEN) {
        ItemPlayerEquip::Instance().UpdateAbilityAndUi();
    }

    // Paying saves the profile, so it comes after the new level.
    ResourceManager::Instance().MinusResourceByType(TypeResource::Gold, *price);
    ReportMission(1, MissionId::UpgradeAbility);
    // The gold has gone down and this ability's price has changed, so cards that were open may
    // have to lock.
    CheckAllEnalbeButton();
}

} // namespace game
