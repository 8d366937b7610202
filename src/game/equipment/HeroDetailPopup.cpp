/*
 * Shows a hero's portrait, price and pieces, and raises `onUnlock` when the unlock button is
 * clicked with enough pieces. `Show` copies the record, so the click is judged by the counts from
 * when the popup opened.
 */
#include "game/equipment/HeroDetailPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/Text.h"

namespace game {

void HeroDetailPopup::OnCreate() {
    ListenAlone(_links.buttonUnlock.onClick, [this] { SetupUnlockHero(); });
    ListenAlone(_links.buttonClose.onClick, [this] { SetupClosePopup(); });
}

void HeroDetailPopup::Show(const HeroProperty& hero, const Sprite& avatar) {
    Owner().SetActive(true);
    _heroProperty = hero;
    _links.avatar.SetSprite(avatar);
    _links.moneyCostText.SetText(text::General(hero.Money) + " $");
    _links.availablePiecesText.SetText(fmt::format("x{}/{}", hero.Count, hero.Target));
}

void HeroDetailPopup::SetupUnlockHero() {
    // With 49 of 50 pieces the popup stays open and nothing is raised; 50 is enough.
    if (_heroProperty.Count < _heroProperty.Target) {
        return;
    }
    onUnlock(_heroProperty.IDHero);
    SetupClosePopup();
}

} // namespace game
