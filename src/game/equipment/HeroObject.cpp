/*
 * Draws a hero's record on its card: portrait, lock and chosen mark. The card hides itself on
 * attach, and `SetupUIHero` brings it into view.
 */
#include "game/equipment/HeroObject.h"

#include "engine/widgets/Image.h"
#include "game/data/saves/SaveRecords.h"

namespace game {

void HeroObject::OnAttach() {
    SetHighlighted(false);
    Owner().SetActive(false);
}

void HeroObject::SetupUIHero(const HeroProperty& hero, const Sprite& avatar) {
    Owner().SetActive(true);
    _links.avt.SetSprite(avatar);
    _links.lockFrame.SetActive(hero.UnLockHero == 0);
    _links.selectFrame.SetActive(hero.IsChoose == 1);
}

} // namespace game
