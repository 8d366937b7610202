/*
 * Loads and checks the hero records, draws a card for each, and lets the player select, unlock and
 * choose heroes. Two states are kept apart: `_heroChoiced` is the selected card and lives in
 * memory only, while `IsChoose` marks the chosen hero and is saved. A hero's id doubles as the
 * index of the record and the card, so `SetupInitHeroProperties` checks the order before anything
 * is drawn. Unlocking and swapping change the records, redraw the cards and save.
 */
#include "game/equipment/HeroManager.h"

#include "engine/widgets/Button.h"
#include "game/data/saves/SaveStore.h"
#include "game/equipment/HeroDetailPopup.h"
#include "game/equipment/HeroObject.h"
#include "game/equipment/TalentManager.h"
#include "game/widgets/Slide.h"

#include <algorithm>

namespace game {
namespace {

// Hero 0 starts unlocked and chosen. Hero 1 starts locked but with 50 of 50 pieces, so it can be
// unlocked at once.
constexpr std::array kFirstHeroes{
    HeroProperty{.IDHero = 0, .IsChoose = 1, .UnLockHero = 1},
    HeroProperty{.IDHero = 1, .Count = 50, .Target = 50, .Money = 49.99F},
};
constexpr Vec2 kPanelShown{-540, 0};
constexpr Vec2 kPanelAway{2000, 0};

bool IsFlag(int value) {
    return value == 0 || value == 1;
}

} // namespace

void HeroManager::OnCreate() {
    ListenAlone(_links.buttonUpgrade.onClick, [this] { SetupHeroDetailPopup(); });
    ListenAlone(_links.buttonBack.onClick, [this] { SetupClosePopup(); });
    ListenAlone(_links.buttonSwapHero.onClick, [this] { SetupSwapHero(); });
    ListenAlone(_links.buttonEnchance.onClick, [this] { SetupTalentPopup(); });
    ListenAlone(_links.detailHeroPopup.onUnlock, [this](int id) { Unlock(id); });
    for (int id = 0; id < std::ssize(_links.listHeroesObjects); ++id) {
        ListenAlone(At(_links.listHeroesObjects, id)->ClickButton().onClick, [this, id] {
            // Cards stay hidden until a record is drawn on them, so a clicked card is expected to
            // have a record at its id.
            ChangeButtonFeature(At(_listHeroProperties, id).UnLockHero, id);
            OnChangeUITalent();
        });
    }
}

void HeroManager::OnFrame() {
    // Leaving the tab closes the screen, or it would come back with the stats of when it was opened.
    if (_isOpen && !_links.talentScreen.IsInView()) {
        SetupClosePopup();
    }
}

void HeroManager::SetupInitHeroProperties() {
    ListHeroProperties saved = SaveStore::Instance().LoadOrCreate(TypeJsonData::Hero, [] {
        return ListHeroProperties{{kFirstHeroes.begin(), kFirstHeroes.end()}};
    });
    // Comes before the drawing, which uses the ids and picture numbers from the file as indices.
    Check(saved._heroProperties);
    _listHeroProperties = std::move(saved._heroProperties);
    DrawCards();
    // Selects the card in `_heroChoiced`, which is 0 at the start, even if another hero is the
    // chosen one.
    if (const HeroProperty* hero = Selected()) {
        ChangeButtonFeature(hero->UnLockHero, hero->IDHero);
    }
}

// Accepts fewer records than cards, but no gaps: the record at index 1 must be hero 1.
void HeroManager::Check(const std::vector<HeroProperty>& heroes) const {
    constexpr TypeJsonData kFile = TypeJsonData::Hero;
    const std::size_t cards = _links.listHeroesObjects.size();
    SaveStore::Require(heroes.size() <= cards, kFile, "it has too many heroes");
    for (int id = 0; id < std::ssize(heroes); ++id) {
        const HeroProperty& hero = At(heroes, id);
        SaveStore::Require(hero.IDHero == id, kFile, "its heroes are out of order");
        SaveStore::Require(IsFlag(hero.IsChoose) && IsFlag(hero.UnLockHero), kFile, "a hero has an unknown state");
        SaveStore::Require(hero.ImgHero >= 0 && hero.ImgHero < std::ssize(_links.listSpritesHero), kFile,
                           "a hero has an unknown portrait");
    }
    const auto chosen = std::ranges::count(heroes, 1, &HeroProperty::IsChoose);
    // A list shorter than the cards may have no chosen hero. With three cards, two records and
    // none chosen pass, while three records need exactly one.
    SaveStore::Require(chosen == 1 || (chosen == 0 && heroes.size() < cards), kFile, "exactly one hero must be chosen");
}

const Sprite& HeroManager::Avatar(const HeroProperty& hero) const {
    // Every hero is saved with picture 0, which therefore stands for their own.
    return At(_links.listSpritesHero, hero.ImgHero != 0 ? hero.ImgHero : hero.IDHero);
}

HeroProperty* HeroManager::Selected() {
    return _heroChoiced < std::ssize(_listHeroProperties) ? &At(_listHeroProperties, _heroChoiced) : nullptr;
}

void HeroManager::DrawCards() {
    for (const HeroProperty& hero : _listHeroProperties) {
        At(_links.listHeroesObjects, hero.IDHero)->SetupUIHero(hero, Avatar(hero));
    }
}

void HeroManager::Save() const {
    SaveStore::Instance().SaveDataJsonFileByType(ListHeroProperties{_listHeroProperties}, TypeJsonData::Hero);
}

// Setting `_isOpen` starts the watch in `OnFrame`. If no record is marked as chosen, the tree of
// the selected card is shown instead.
void HeroManager::OnchangeUITalentAwake() {
    _isOpen = true;
    const auto chosen = std::ranges::find(_listHeroProperties, 1, &HeroProperty::IsChoose);
    TalentManager::Instance().ShowTree(chosen != _listHeroProperties.end() ? chosen->IDHero : _heroChoiced);
}

// `unlock` is the record's flag: 1 shows the button to the talents, 0 the one to the unlock popup.
// The old highlight goes off before the new one comes on, so selecting the same card again leaves
// it highlighted.
void HeroManager::ChangeButtonFeature(int unlock, int id) {
    At(_links.listHeroesObjects, _heroChoiced)->SetHighlighted(false);
    _heroChoiced = id;
    At(_links.listHeroesObjects, id)->SetHighlighted(true);
    _links.buttonEnchance.Owner().SetActive(unlock == 1);
    _links.buttonUpgrade.Owner().SetActive(unlock == 0);
}

void HeroManager::OnChangeUITalent() const {
    TalentManager::Instance().ShowTree(_heroChoiced);
    TalentManager::Instance().ShowAddPropertyToUI();
}

void HeroManager::SetupHeroDetailPopup() {
    if (const HeroProperty* hero = Selected()) {
        _links.detailHeroPopup.Show(*hero, Avatar(*hero));
    }
}

// Reached through `onUnlock`, after the popup has compared the pieces with the target. The pieces
// are used up here: 50 of 50 becomes 0 of 0.
void HeroManager::Unlock(int id) {
    HeroProperty& hero = At(_listHeroProperties, id);
    hero.UnLockHero = 1;
    hero.Target = 0;
    hero.Count = 0;
    DrawCards();
    Save();
}

// Does nothing for a locked hero or a card without a record. Otherwise it rewrites `IsChoose` on
// all records, which leaves exactly one hero chosen, as `Check` demands on the next load.
void HeroManager::SetupSwapHero() {
    const HeroProperty* selected = Selected();
    if (selected == nullptr || selected->UnLockHero == 0) {
        return;
    }
    for (HeroProperty& hero : _listHeroProperties) {
        hero.IsChoose = hero.IDHero == _heroChoiced ? 1 : 0;
    }
    DrawCards();
    TalentManager::Instance().ShowTree(_heroChoiced);
    Save();
}

// Uncovers the selected hero's tree by moving the hero panel aside. `OnOpenHeroPopup` undoes this
// and brings the swap button back.
void HeroManager::SetupTalentPopup() {
    _links.buttonSwapHero.Owner().SetActive(false);
    OnChangeUITalent();
    _links.heroPanel.SetOffsetMin(kPanelAway);
}

void HeroManager::OnOpenHeroPopup() {
    _links.heroPanel.SetOffsetMin(kPanelShown);
    _links.buttonSwapHero.Owner().SetActive(true);
}

// Clears `_isOpen` so that `OnFrame` does not close the screen again on the next frame, and
// restores the hero panel for the next opening.
void HeroManager::SetupClosePopup() {
    _isOpen = false;
    SlideOut(_links.talentScreen);
    OnOpenHeroPopup();
}

} // namespace game
