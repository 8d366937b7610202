/*
 * Builds the shop's daily deals: one popup shared by the offer cards, then the cards themselves,
 * each with a price, a discount badge and a hidden sold cover. The builders make the objects and
 * hand references to the game components. DailyRewardManager is added last, because its links need
 * the finished popup and cards.
 */
#include "scene/economy/DailyOffers.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/economy/offers/DailyRewardItem.h"
#include "game/economy/offers/DailyRewardManager.h"
#include "game/economy/offers/ItemDetailBuyShop.h"
#include "scene/economy/ShopCard.h"
#include "scene/widgets/ItemCell.h"
#include "scene/widgets/ItemViews.h"

namespace scene {
namespace {

using namespace kit;

ItemDetailBuyShop& BuildOfferPopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "Offer", {940, 1030}, "Daily Deal");
    Object& panel = popup.panel;
    ItemSummary& summary = BuildItemSummary(panel, 96 + kItemSummarySize.y / 2);
    Label& cost = Counter(panel, "Price", Bottom(-196, -160, 360, 92), "icons/coin", 50);
    Button& buy = TextButton(panel, "Buy", Bottom(220, -156, 360, 128), "Buy", Tone::Jade, 52);

    // A child that fills the Buy button, so the grey plate covers the caption while it is shown.
    // The component gets it as `stateUpgradeImage`.
    Object& marker = Picture(buy.Owner(), Fill(), "ui/button-grey").Owner();
    Picture(marker, Left(60, -6, 64, 64), "icons/lock");
    Text(marker, "Short", Fill(100, 8, 24, 20), theme::White(36).Wrapped(), "Not enough gold");

    auto& detail = popup.root.Add<ItemDetailBuyShop>(
        {.summary = summary, .costBuyText = cost, .buyButton = buy, .stateUpgradeImage = marker});
    CloseButton(panel).onClick.Add(kWholeScene, [&detail] { detail.OnClosePopup(); });
    return detail;
}

DailyRewardItem& BuildOffer(Object& section, int index) {
    // Place 0 belongs to the free gems, so offer 0 stands at place 1, and offer 2, at place 3,
    // begins the second row.
    const ShopCard card = BuildShopCard(section, fmt::format("Offer{}", index), index + 1, {.priceIcon = "icons/coin"});
    // The item's kind takes the foot of the display instead, so `card.amount` must not be used
    // after this.
    card.amount.Owner().Destroy();
    ItemObject& cell = BuildItemCell(card.display, "Item", Top(0, 88, 144, 144));

    Object& tag = BuildStarburst(card);
    Text(tag, "Pay", Centre(0, -20, 90, 36), theme::White(28), "Pay");
    return card.button.Owner().Add<DailyRewardItem>({
        .itemObject = cell,
        .itemTypeText = Text(card.display, "Kind", Bottom(0, -20, 280, 40), theme::Dark(32)),
        .costText = card.price,
        .discountText = Text(tag, "Percent", Centre(0, 14, 100, 44), theme::White(34)),
        .discountObject = tag,
        .notBuyObject = card.priceTag,
        .stateImage = BuildSoldCover(card, "Purchased"),
        .button = card.button,
    });
}

} // namespace

void BuildDailyOffers(const Layers& layers, Object& section) {
    DailyRewardManager::Links links{.listDailyRewardItem = {}, .itemDetailBuyShop = BuildOfferPopup(layers)};
    for (int index = 0; index < DailyRewardManager::kOfferCount; ++index) {
        At(links.listDailyRewardItem, index) = &BuildOffer(section, index);
    }
    layers.managers.Add<DailyRewardManager>(links);
}

} // namespace scene
