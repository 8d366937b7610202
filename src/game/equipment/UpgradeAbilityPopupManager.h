#pragma once

#include "game/core/Core.h"
#include "game/core/Enums.h"
#include "game/core/SingleInstance.h"

#include <map>
#include <vector>

namespace game {

class PlayerProfile;
class PlayerStateMachine;
class SkillVisualController;
class UpgradeAbilityElement;

/// Sells the levels of the three abilities for gold. It is also what sets the hero up at start-up.
class UpgradeAbilityPopupManager : public Component, public SingleInstance<UpgradeAbilityPopupManager> {
public:
    struct Links {
        /// One for each ability.
        std::vector<UpgradeAbilityElement*> listElements;
        /// Takes the trigger "Notify".
        Animator& notifyAnimator;
    };
    explicit UpgradeAbilityPopupManager(Links links) : _links(std::move(links)) {}

    /// Needs the profile's abilities, attributes and currencies. From here on the cards follow every gain of gold.
    void InitailizeOnStart(PlayerProfile& profile, SkillVisualController& skillVisualController);
    /// Locks the cards that the gold does not pay for, and unlocks the others.
    void CheckAllEnalbeButton();

    /// Each buys one level, or does nothing when it can't.
    void AddDamage();
    void AddHealth();
    void AddHealthRegen();
    void PlayNotifyAnimation();

private:
    void BuyLevel(Ability ability, void (PlayerStateMachine::*apply)());

    Links _links;
    std::map<Ability, UpgradeAbilityElement*> _abilityElements;
};

} // namespace game
