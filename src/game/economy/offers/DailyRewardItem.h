#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

namespace game {

class ItemObject;

/// The shop's card for one daily offer.
class DailyRewardItem : public Component {
public:
    struct Links {
        ItemObject& itemObject;
        Label& itemTypeText;
        Label& costText;
        Label& discountText;
        /// Holds `discountText`. It is hidden at the full price, whose percentage is 0.
        Object& discountObject;
        Object& notBuyObject;
        /// The bought look, with its caption.
        Object& stateImage;
        Button& button;
    };
    explicit DailyRewardItem(Links links) : _links(links) {}

    void SetUp(const ItemPtr& item, int cost, bool bought, float percent);
    /// The bought look. Neither the card nor its cell opens the offer any more.
    void SetUpAfterBuy();

    Button& SlotButton() const { return _links.button; }
    Button& CellButton() const;

private:
    Links _links;
};

} // namespace game
