#pragma once

#include "game/core/Core.h"

namespace game {

class PopupPurchase;

/// Something that the shop prices in money. Buying it opens the result popup, whose closing hands it over.
class ShopPack : public Component {
public:
    virtual void OnPurchasedComplete();
    /// Makes the grant, if one is pending.
    void Settle();

protected:
    explicit ShopPack(PopupPurchase& popupPurchase) : _popupPurchase(popupPurchase) {}

private:
    virtual void Grant() = 0;

    PopupPurchase& _popupPurchase;
    bool _isCallPurchase = false;
};

} // namespace game
