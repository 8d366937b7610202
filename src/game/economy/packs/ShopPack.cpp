#include "game/economy/packs/ShopPack.h"

#include "game/economy/packs/PopupPurchase.h"

namespace game {

void ShopPack::OnPurchasedComplete() {
    _popupPurchase.OnPurchasedComplete();
    _isCallPurchase = true;
}

void ShopPack::Settle() {
    if (std::exchange(_isCallPurchase, false)) {
        Grant();
    }
}

} // namespace game
