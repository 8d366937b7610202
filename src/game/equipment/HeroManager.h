#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/data/saves/SaveRecords.h"

namespace game {

class HeroDetailPopup;
class HeroObject;

/// The hero panel and its save: which heroes are unlocked, which one is chosen, and which one's card is selected.
class HeroManager : public Component, public SingleInstance<HeroManager> {
public:
    struct Links {
        /// By hero id.
        std::vector<HeroObject*> listHeroesObjects;
        /// Begins with each hero's own portrait, by id.
        std::vector<Sprite> listSpritesHero;
        /// Holds the talent trees and, over them, the hero panel.
        Object& talentScreen;
        Object& heroPanel;
        Button& buttonEnchance;
        Button& buttonUpgrade;
        Button& buttonBack;
        Button& buttonSwapHero;
        HeroDetailPopup& detailHeroPopup;
    };
    explicit HeroManager(Links links) : _links(std::move(links)) {}

    void SetupInitHeroProperties();

    /// Slide this in, then call `OnchangeUITalentAwake`.
    Object& TalentScreen() const { return _links.talentScreen; }
    /// Shows the chosen hero's tree, whichever card is selected.
    void OnchangeUITalentAwake();
    /// Brings the panel back over the tree.
    void OnOpenHeroPopup();

    /// The id of the selected card.
    int HeroChoiced() const { return _heroChoiced; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Check(const std::vector<HeroProperty>& heroes) const;
    const Sprite& Avatar(const HeroProperty& hero) const;
    /// Null when the save has no record for the selected card.
    HeroProperty* Selected();
    void DrawCards();
    void Save() const;

    void ChangeButtonFeature(int unlock, int id);
    void OnChangeUITalent() const;
    void SetupHeroDetailPopup();
    void Unlock(int id);
    void SetupSwapHero();
    void SetupTalentPopup();
    void SetupClosePopup();

    Links _links;
    std::vector<HeroProperty> _listHeroProperties;
    int _heroChoiced = 0;
    bool _isOpen = false;
};

} // namespace game
