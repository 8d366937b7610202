/*
 * Builds the gold section: a confirming popup, then one card for each entry of `kCoinBundles`. A
 * press on a card goes to its own CoinExchangeManager, which gets a reference to the shared popup,
 * so the popup has to exist before the first card. The popup's component gets the confirm button,
 * the labels and the pictures.
 */
#include "scene/economy/GoldBundles.h"

#include "engine/widgets/Button.h"
#include "game/economy/shop/CoinExchangeManager.h"
#include "scene/economy/ShopCard.h"

namespace scene {
namespace {

using namespace kit;

// In the order of `kCoinBundles`, since a card takes its picture and its bundle by the same place.
const std::array<Sprite, kCoinBundles.size()> kPictures{"shop/coins-1", "shop/coins-2", "shop/coins-3"};

PopupExchangeCoin& BuildExchangePopup(const Layers& layers) {
    const Popup popup = Dialog(layers.popups, "Exchange", {760, 800}, "Buy Gold");
    Rays(popup.panel, Top(0, 270, 440, 440), theme::Gold);
    Image& picture = Picture(popup.panel, Top(0, 260, 336, 308));
    Label& amount = Counter(popup.panel, "Amount", Top(10, 470, 360, 80), "icons/coin", 52);
    Text(popup.panel, "Question", Top(0, 560, 660, 48), theme::Dark(36), "Trade your gems for this gold?");
    // The caption starts empty and is handed to the component below as `gemText`.
    Button& confirm = PriceButton(popup.panel, "Confirm", Bottom(0, -130, 400, 120), "icons/gem", "");
    auto& exchange = popup.root.Add<PopupExchangeCoin>({
        .buttonExchange = confirm,
        .coinTypeSprite = picture,
        .coinText = amount,
        .gemText = Caption(confirm),
        .listCoinSprite = kPictures,
    });
    CloseButton(popup.panel).onClick.Add(kWholeScene, [&exchange] { exchange.OnBtnClose(); });
    return exchange;
}

} // namespace

void BuildGoldBundles(const Layers& layers, const ShopScreen& shop) {
    PopupExchangeCoin& popup = BuildExchangePopup(layers);
    for (int place = 0; place < std::ssize(kCoinBundles); ++place) {
        const CoinBundle& bundle = At(kCoinBundles, place);
        const ShopCardLook look{
            .picture = At(kPictures, place),
            .amount = bundle.CoinText(),
            .priceIcon = "icons/gem",
            .price = bundle.GemText(),
        };
        Button& button = BuildShopCard(shop.gold, fmt::format("Coins{}", place), place, look).button;
        // The place is cast to `TypeCoinExchange`, so the bundles must stand in the order of that
        // enum's values.
        auto& offer = button.Owner().Add<CoinExchangeManager>(
            {.typeCoinExchange = static_cast<TypeCoinExchange>(place), .popupExchangeCoin = popup});
        button.onClick.Add(kWholeScene, [&offer] { offer.OnExchangeCoin(); });
    }
}

} // namespace scene
