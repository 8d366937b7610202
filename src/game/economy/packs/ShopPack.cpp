/*
 * Grants at purchase but delays the display: the flag set here is cleared by Settle, so each
 * purchase is shown once.
 */
#include "game/economy/packs/ShopPack.h"

#include "game/economy/packs/PopupPurchase.h"

namespace game {

void ShopPack::OnPurchasedComplete() {
    _popupPurchase.OnPurchasedComplete();
    _isCallPurchase = true;
    Grant();
}

void ShopPack::Settle() {
    if (std::exchange(_isCallPurchase, false)) {
        ShowGrant();
    }
}

} // namespace game
