#include "scene/economy/FreeGems.h"

#include "game/core/Text.h"
#include "game/economy/shop/DailyRewardGems.h"
#include "scene/economy/ShopCard.h"

namespace scene {

void BuildFreeGems(const Layers& layers, const ShopScreen& shop) {
    const ShopCardLook look{
        .picture = "shop/gems-1",
        .amount = "x" + text::General(DailyRewardGems::kGems),
        .price = "Free",
        .priceTag = "ui/button-gold",
    };
    const ShopCard card = BuildShopCard(shop.daily, "FreeGems", 0, look);
    kit::RedDot(card.priceTag).SetActive(true);
    // A claim hides the control, so the claimed look is a whole card of its own.
    Object& claimed = BuildTakenCard(shop.daily, "FreeGemsClaimed", 0, look.picture, "Claimed");
    layers.managers.Add<DailyRewardGems>({
        .stateImage = claimed,
        .purchaseText = claimed.Find("Sold"),
        .freeText = card.priceTag,
        .rewardGemButton = card.button,
    });
}

} // namespace scene
