#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/SingleInstance.h"
#include "game/equipment/TalentSystemProperty.h"

namespace game {

/// The talent screen and its save. Talents cost nothing, and their bonuses are shown here but never reach the battle.
class TalentManager : public Component, public SingleInstance<TalentManager> {
public:
    /// The upgrades that open each ability.
    static constexpr std::array<int, TalentSystemProperty::kAbilities> kAbilityLevels{1, 3, 5};

    struct Links {
        /// By hero id.
        std::vector<TalentSystemProperty*> listSystems;
        std::vector<Sprite> listImgAbilityObjects;
        std::vector<Image*> listAbilityObjects;
        std::vector<Object*> listImageUnlockAbility;
        std::vector<Object*> listStarHolder;
        Label& costText;
        /// What stands round the price, while there is one.
        Object& costTerms;
        Label& attackText;
        Label& baseAttackText;
        Label& baseHPText;
        Button& upgradeButton;
        Button& backButton;
    };
    explicit TalentManager(Links links) : _links(std::move(links)) {}

    void InitTalentSystemProperty();
    /// Shows this hero's tree alone, with its stars, abilities, price and stats.
    void ShowTree(int heroId);
    /// Refreshes the stats for the tree of the selected hero.
    void ShowAddPropertyToUI();

private:
    void OnCreate() override;
    void Check(const ListTalentSystem& saved) const;
    TalentSystemProperty& SelectedTree() const;
    void SetupTalentSystemProperties(const TalentSystemProperty& tree);
    void OnSetupUpgradeButton();

    Links _links;
};

} // namespace game
