/*
 * Sells one daily offer for gold. SetUpOnOpenPopup fills in the popup and decides once what the
 * buy button does: with enough gold it leads to Buy, otherwise to a notice. Buy takes the gold,
 * marks the offer bought, adds the item to the profile, then shows the reward and hides the popup.
 */
#include "game/economy/offers/ItemDetailBuyShop.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/core/Text.h"
#include "game/economy/ShopManager.h"
#include "game/economy/offers/DailyRewardManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemSummary.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {

void ItemDetailBuyShop::SetUpOnOpenPopup(const ItemPtr& item, int price) {
    // The price itself is enough: 500 gold pays for an offer of 500.
    const bool canPay =
        ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold) >= static_cast<float>(price);
    _links.summary.Show(item, "Level:");
    _links.costBuyText.SetText(text::Thousands(price));
    _links.stateUpgradeImage.SetActive(!canPay);
    if (canPay) {
        // The handler holds copies of the item pointer and the price, since it runs long after
        // this call has returned.
        ListenAlone(_links.buyButton.onClick, [this, item, price] { Buy(item, price); });
    } else {
        ListenAlone(_links.buyButton.onClick, PlayNotifyAnimation);
    }
}

// Does not look at the balance again, so it must be reached only through the handler set for a
// player who can pay. The item must not be null, as it is dereferenced for the reward.
void ItemDetailBuyShop::Buy(const ItemPtr& item, int price) {
    PlayClick();
    ResourceManager::Instance().MinusResourceByType(TypeResource::Gold, static_cast<float>(price));
    DailyRewardManager::Instance().SetStateByItemInformation(item);
    PlayerProfile::Instance().AddItemInformationToList(item);
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    reward.InitItemRewardObject(ItemRewardProperty(*item));
    ReportMission(1, MissionId::GetEquipment);
    Owner().SetActive(false);
}

void ItemDetailBuyShop::OnClosePopup() {
    PlayClick();
    Owner().SetActive(false);
}

void ItemDetailBuyShop::PlayNotifyAnimation() {
    ShopManager::Instance().Notify(ShopNotice::TooLittleGold);
    log::Info("notify anim");
}

} // namespace game
