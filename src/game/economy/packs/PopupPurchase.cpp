/*
 * Announces a completed purchase, and on closing lets the packs show what they granted.
 */
#include "game/economy/packs/PopupPurchase.h"

#include "engine/widgets/Label.h"
#include "game/economy/packs/ShopPack.h"

namespace game {

void PopupPurchase::OnPurchasedComplete() {
    _links.titlePurchase.SetText("Purchase Completed");
    _links.descriptionPurchase.SetText("Thank you! Please enjoy the game");
    Owner().SetActive(true);
}

void PopupPurchase::OnBtnClose() {
    // Every pack is asked, as those with nothing pending do nothing in Settle.
    for (ShopPack* pack : _packs) {
        pack->Settle();
    }
    Owner().SetActive(false);
}

} // namespace game
