/*
 * Shows an item before and after a downgrade, with the gold and recipes that come back. It only
 * draws: the item and the resources are changed by whoever listens to `DowngradeButton`.
 */
#include "game/equipment/DownGradePopupPanel.h"

#include "engine/widgets/Button.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemObject.h"
#include "game/widgets/ResourceElementMyBag.h"

namespace game {

void DownGradePopupPanel::SetUpOnOpen(const ItemPtr& item, float quantityGold, float quantityRecipe,
                                      const Sprite& iconRecipe) {
    SetUiItemObject(item);
    SetUiResourceElement(quantityGold, quantityRecipe, iconRecipe);
}

void DownGradePopupPanel::SetUiItemObject(const ItemPtr& item) {
    _links.sourceItem.ItemInformation = item;
    _links.sourceItem.SetUpUiForItemByLevel(item->LevelItem);
    // Both cells get the same item, so the level is passed separately. An item at level 5 is drawn
    // at 5 and at 0, and keeps its level until the player confirms.
    _links.resuiltItem.ItemInformation = item;
    _links.resuiltItem.SetUpUiForItemByLevel(0);
}

void DownGradePopupPanel::SetUiResourceElement(float quantityGold, float quantityRecipe, const Sprite& iconRecipe) {
    _links.goldResuilt.SetUI(_links.backgroundResourceElement, _links.goldIcon, quantityGold);
    _links.recipeResuilt.SetUI(_links.backgroundResourceElement, iconRecipe, quantityRecipe);
}

void DownGradePopupPanel::ClosePopup() {
    PlayClick();
    Owner().SetActive(false);
}

} // namespace game
