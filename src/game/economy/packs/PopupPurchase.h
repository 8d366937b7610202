#pragma once

#include "game/core/Core.h"

namespace game {

class ShopPack;

/// Thanks the player for a purchase, which is theirs by then, and shows what it gave when it closes.
class PopupPurchase : public Component {
public:
    struct Links {
        Label& titlePurchase;
        Label& descriptionPurchase;
    };
    explicit PopupPurchase(Links links) : _links(links) {}

    /// Pending grants are shown in the order in which their packs were added.
    void AddPack(ShopPack& pack) { _packs.push_back(&pack); }
    void OnPurchasedComplete();
    void OnBtnClose();

private:
    Links _links;
    std::vector<ShopPack*> _packs;
};

} // namespace game
