/*
 * Builds the parts of the shop with dollar prices: a carousel of starter packs and a grid of gem
 * packs. Both kinds go through `Sell`, which ties a pack to its button and adds it to one purchase
 * popup, so the popup is built first. In the carousel, StartPackManager gets the packs and
 * ContentManager their pages. A pack that is withdrawn reports to ContentManager, whose `onShown`
 * event lays out the dots.
 */
#include "scene/economy/ShopPacks.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/core/Text.h"
#include "game/economy/packs/ContentManager.h"
#include "game/economy/packs/GemExchangeManager.h"
#include "game/economy/packs/PopupPurchase.h"
#include "game/economy/packs/StartPackManager.h"
#include "game/economy/packs/StarterPackItem.h"
#include "game/profile/Ranks.h"
#include "game/widgets/AudioManager.h"
#include "scene/economy/ShopCard.h"
#include "scene/profile/Profile.h"

namespace scene {
namespace {

using namespace kit;

// By pack index, like `StarterPackItem::kPacks`, the `PackType` values and the pictures from
// "shop/pack-1" on. The number of names decides how many packs are built, so all of these have to
// agree.
constexpr std::array kPackNames = {"Bamboo Grove Pack", "River Voyage Pack",  "Sunset Temple Pack",
                                   "Moonlight Pack",    "Fire Mountain Pack", "Dragon Palace Pack"};
constexpr int kPackCount = kPackNames.size();
/// The middle of a banner's free side.
constexpr float kTextX = -170;
// Shared by the Buy button and the grey "Purchased" plate, so that the plate covers the button
// exactly.
constexpr Anchors kBuyPlace = Centre(290, 156, 260, 100);

std::string Price(float dollar) {
    return "$" + text::Fixed(dollar, 2);
}

// Takes both kinds of pack through `ShopPack`. The handler keeps a reference to the pack for the
// whole scene, so the pack must be a scene component and not a local.
void Sell(ShopPack& pack, Button& button, PopupPurchase& popup) {
    popup.AddPack(pack);
    button.onClick.Add(kWholeScene, [&pack] {
        PlayClick();
        pack.OnPurchasedComplete();
    });
}

PopupPurchase& BuildPurchasePopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "Purchase", {840, 680}, "");
    Object& panel = popup.panel;
    Rays(panel, Top(0, 230, 380, 380), theme::Gold);
    Picture(panel, Top(0, 230, 200, 200), "shop/sold");
    // The dialog's title is built empty and goes to PopupPurchase together with the description.
    auto& purchase = popup.root.Add<PopupPurchase>({
        .titlePurchase = popup.title,
        .descriptionPurchase = Text(panel, "Description", Top(0, 416, 740, 60), theme::Dark(40)),
    });
    TextButton(panel, "Close", Bottom(0, -132, 380, 120), "Collect", Tone::Jade, 48)
        .onClick.Add(kWholeScene, [&purchase] {
            PlayClick();
            purchase.OnBtnClose();
        });
    return purchase;
}

// `x` is the distance from the middle of the text side, so -176, 0 and 176 give a centred row of
// three tiles with gaps of 52.
void BuildContent(Object& page, std::string name, float x, const Sprite& frame, const Sprite& icon,
                  std::string caption) {
    Object& tile = Picture(page, Centre(kTextX + x, -12, 124, 124), frame).Owner();
    Picture(tile, Fill(18), icon);
    Text(tile, std::move(name), Bottom(0, 22, 176, 44), theme::White(32).Rich(), std::move(caption));
}

StarterPackItem& BuildStarterPack(Object& carousel, int index, PopupPurchase& popup) {
    const StarterPack& pack = At(StarterPackItem::kPacks, index);
    Object& page = Picture(carousel, Centre(0, 0, 1000, 380), fmt::format("shop/pack-{}", index + 1)).Owner();
    SpringUp(page, 0.95F);
    Text(page, "PackName", Centre(kTextX, -128, 540, 68), theme::White(52), At(kPackNames, index));
    BuildContent(page, "PackGold", -176, "ui/well-box", ResourceIcon(TypeResource::Gold), text::Thousands(pack.coin));
    BuildContent(page, "PackGems", 0, "ui/well-box", ResourceIcon(TypeResource::Ruby), text::Thousands(pack.gem));
    // The rank index counts from 1 and this list from 0, hence the -1 below: index 1 takes the
    // first frame. A rank with index 0 would fall outside the list.
    const std::vector<Sprite> frames = ItemSprites().listBackgroundRank;
    BuildContent(page, "PackItem", 176, At(frames, GetIndexFromRank(pack.rank) - 1), "idle/gear",
                 RankColored(pack.rank, Name(pack.rank)));

    Button& buy = TextButton(page, fmt::format("Pack{}", index), kBuyPlace, Price(pack.dollar), Tone::Gold, 48);
    // Added after the Buy button so that its plate lies over it. It starts hidden and goes to the
    // item as `completePurchase`.
    Object& bought = page.AddChild("Bought", Fill());
    Picture(bought, Centre(290, -20, 190, 190), "shop/sold");
    Text(Picture(bought, kBuyPlace, "ui/button-grey").Owner(), "PackSold", Fill(16, 0, 16, 12), theme::White(40),
         "Purchased");
    bought.SetActive(false);

    auto& item = page.Add<StarterPackItem>({.packType = static_cast<StarterPackItem::PackType>(index),
                                            .completePurchase = bought,
                                            .imageButton = buy.Owner(),
                                            .popupPurchase = popup});
    Sell(item, buy, popup);
    return item;
}

// `side` is 1 for the right and -1 for the left. It sets the place, 488 from the middle, and as a
// horizontal scale it mirrors the one arrow picture.
Button& BuildArrow(Object& carousel, std::string name, float side) {
    Button& button = Control(carousel, std::move(name), Centre(side * 488, 0, 88, 120));
    Picture(button.Owner(), Centre(0, 0, 80, 80), "ui/button-round");
    Picture(button.Owner(), Centre(0, -2, 54, 54), "icons/arrow").Owner().SetScale({side, 1});
    button.onClick.Add(kWholeScene, PlayClick);
    return button;
}

void BuildDots(Object& carousel, ContentManager& manager) {
    for (int index = 0; index < kPackCount; ++index) {
        // The dots start on top of each other at x = 0, and get their own places in the `onShown`
        // handler below.
        Button& dot = Control(carousel, fmt::format("Page{}", index),
                              Centre(0, 144, theme::kSmallestControl, theme::kSmallestControl));
        Object& rim = Picture(dot.Owner(), Centre(0, 0, 26, 26), "ui/disc", theme::Ink).Owner();
        Image& light = Picture(rim, Fill(4), "ui/disc");
        // `index` is copied, since the loop's variable is gone by the time of a press.
        dot.onClick.Add(kWholeScene, [&manager, index] {
            PlayClick();
            manager.SetCurrentIndex(index);
        });
        // Only the packs on sale have a dot, and their dots stay centred under the name.
        manager.onShown.Add(kWholeScene, [&manager, &dot, &rim, &light, index](int shown) {
            // Counts the packs before this one that are still on sale. That is the dot's place in
            // the row, so the row closes up when a pack is withdrawn.
            int place = 0;
            for (int before = 0; before < index; ++before) {
                place += manager.IsOffered(before) ? 1 : 0;
            }
            const int offered = manager.OfferedCount();
            // With six packs on sale, the third dot has place 2 and stands 2 - 2.5 = -0.5 of a
            // control from the middle. Once the first pack is withdrawn, it has place 1 of five
            // and stands at 1 - 2 = -1.
            const float x = kTextX + theme::kSmallestControl * (static_cast<float>(place) - (offered - 1) / 2.F);
            // A lone pack gets no dot, as there is no other page to turn to.
            dot.Owner().SetActive(manager.IsOffered(index) && offered > 1);
            dot.Owner().SetLocalPosition({x, dot.Owner().LocalPosition().y});
            rim.SetScale(shown == index ? 1.35F : 1);
            light.color = shown == index ? theme::Gold : theme::Cream;
        });
    }
}

/// What the carousel shows once every pack has been bought.
Object& BuildSoldOut(Object& carousel) {
    Object& page = carousel.AddChild("SoldOut", Centre(0, 0, 1000, 380));
    Picture(page, Fill(), "shop/pack-none");
    SpringUp(page, 0.95F);
    Text(page, "SoldOutTitle", Centre(kTextX, -84, 540, 68), theme::White(52), "Sold Out");
    Text(page, "SoldOutNote", Centre(kTextX, 30, 540, 130), theme::Light(36).Wrapped(),
         "You own every starter pack. Thank you!");
    page.SetActive(false);
    return page;
}

void BuildCarousel(const Layers& layers, Object& section, PopupPurchase& popup) {
    Object& carousel = section.AddChild("Carousel", Fill());
    carousel.blocksPointer = true;
    std::vector<StarterPackItem*> packs;
    std::vector<Object*> pages;
    for (int index = 0; index < kPackCount; ++index) {
        packs.push_back(&BuildStarterPack(carousel, index, popup));
        pages.push_back(&packs.back()->Owner());
    }
    Object& soldOut = BuildSoldOut(carousel);
    layers.managers.Add<StartPackManager>({.packs = packs});
    // The arrows are built inside this initialiser, after the pages and the sold-out panel, and so
    // lie in front of them.
    auto& manager = carousel.Add<ContentManager>({.contentPanels = pages,
                                                  .nextButton = BuildArrow(carousel, "Next", 1),
                                                  .prevButton = BuildArrow(carousel, "Previous", -1),
                                                  .emptyPanel = soldOut});
    BuildDots(carousel, manager);
    for (int index = 0; index < kPackCount; ++index) {
        // `index` means the same pack here as in `contentPanels`, because one loop filled both
        // lists. This has to wait until the manager exists.
        At(packs, index)->onWithdrawn.Add(kWholeScene, [&manager, index] { manager.Withdraw(index); });
    }
}

void BuildGemPack(Object& section, int index, PopupPurchase& popup) {
    const GemPack& pack = At(GemExchangeManager::kPacks, index);
    const ShopCard card = BuildShopCard(section, fmt::format("Gems{}", index), index,
                                        {.picture = fmt::format("shop/gems-{}", index + 1),
                                         .amount = text::Thousands(pack.gemReward),
                                         .price = Price(pack.dollar)});
    // `bonusPercent` is a fraction: 0.25 is shown as "+25%". Zero leaves the card without a badge.
    if (pack.bonusPercent > 0) {
        Text(BuildStarburst(card), "Bonus", Centre(0, 0, 104, 44), theme::White(32),
             "+" + text::Fixed(pack.bonusPercent * 100, 0) + "%");
    }
    // The index is cast to the exchange type, so `kPacks` must stand in the order of that enum's
    // values.
    Sell(card.button.Owner().Add<GemExchangeManager>(
             {.typeGemExchange = static_cast<GemExchangeManager::TypeGemExchange>(index), .popupPurchase = popup}),
         card.button, popup);
}

} // namespace

void BuildShopPacks(const Layers& layers, const ShopScreen& shop) {
    PopupPurchase& popup = BuildPurchasePopup(layers);
    BuildCarousel(layers, shop.packs, popup);
    // The table sets the number of cards, and index 0 takes the picture "shop/gems-1", so a new
    // entry needs a picture too.
    for (int index = 0; index < std::ssize(GemExchangeManager::kPacks); ++index) {
        BuildGemPack(shop.gems, index, popup);
    }
}

} // namespace scene
