#pragma once

#include "game/core/Core.h"

namespace game {

class PopupPurchase;

/// Something that the shop prices in money. It is the player's from the moment it is bought; the result popup that
/// buying opens shows what it gave when it closes.
class ShopPack : public Component {
public:
    virtual void OnPurchasedComplete();
    /// Shows the grant, if it has not been shown yet.
    void Settle();

protected:
    explicit ShopPack(PopupPurchase& popupPurchase) : _popupPurchase(popupPurchase) {}

private:
    /// Hands the goods over and saves them.
    virtual void Grant() = 0;
    /// Shows in the reward popup what `Grant` gave.
    virtual void ShowGrant() = 0;

    PopupPurchase& _popupPurchase;
    bool _isCallPurchase = false;
};

} // namespace game
