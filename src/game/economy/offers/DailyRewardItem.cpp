/*
 * Fills a shop card with an offer's item, price and percentage, and turns it to its bought look.
 */
#include "game/economy/offers/DailyRewardItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/widgets/ItemObject.h"

namespace game {

void DailyRewardItem::SetUp(const ItemPtr& item, int cost, bool bought, float percent) {
    _links.itemObject.Show(item);
    _links.itemTypeText.SetText(Name(item->TypeItem));
    _links.costText.SetText("x" + text::Thousands(cost));
    _links.discountText.SetText(text::General(percent) + "%");
    _links.discountObject.SetActive(percent > 0);
    // Comes last, because the bought look hides the discount badge that may just have been shown.
    if (bought) {
        SetUpAfterBuy();
    }
}

void DailyRewardItem::SetUpAfterBuy() {
    _links.stateImage.SetActive(true);
    _links.notBuyObject.SetActive(false);
    _links.discountObject.SetActive(false);
    // Handlers attached after this would open the offer again, so listeners have to go on before
    // SetUp.
    SlotButton().onClick.Clear();
    CellButton().onClick.Clear();
}

Button& DailyRewardItem::CellButton() const {
    return _links.itemObject.ItemButton();
}

} // namespace game
