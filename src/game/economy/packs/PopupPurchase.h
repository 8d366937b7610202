#pragma once

#include "game/core/Core.h"

namespace game {

class ShopPack;

/// Thanks the player for a purchase, and grants what was bought when it closes. A pause or a quit closes it too, since
/// a starter pack is already saved as bought by then.
class PopupPurchase : public Component {
public:
    struct Links {
        Label& titlePurchase;
        Label& descriptionPurchase;
    };
    explicit PopupPurchase(Links links) : _links(links) {}

    /// Pending packs are granted in the order in which they were added.
    void AddPack(ShopPack& pack) { _packs.push_back(&pack); }
    void OnPurchasedComplete();
    void OnBtnClose();

private:
    void OnPause(bool paused) override;
    void OnQuit() override { OnBtnClose(); }

    Links _links;
    std::vector<ShopPack*> _packs;
};

} // namespace game
