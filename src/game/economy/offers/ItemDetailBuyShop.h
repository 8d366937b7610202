#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

namespace game {

class ItemSummary;

/// The popup that describes a daily offer and sells it for gold.
class ItemDetailBuyShop : public Component {
public:
    struct Links {
        ItemSummary& summary;
        Label& costBuyText;
        Button& buyButton;
        /// Shown when the gold is short.
        Object& stateUpgradeImage;
    };
    explicit ItemDetailBuyShop(Links links) : _links(links) {}

    /// Whether the player can pay is decided here, for as long as the popup stays open.
    void SetUpOnOpenPopup(const ItemPtr& item, int price);
    void OnClosePopup();

private:
    static void PlayNotifyAnimation();
    void Buy(const ItemPtr& item, int price);

    Links _links;
};

} // namespace game
