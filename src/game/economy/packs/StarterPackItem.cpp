/*
 * Sells a pack once. A purchase saves the bought flag, then goes through ShopPack, which opens the
 * result popup and calls Grant to draw the item and add the goods. Closing that popup leads to
 * onGetPurchase, which shows the same item. A pack bought in an earlier run only goes through
 * OnSetupProperty.
 */
#include "game/economy/packs/StarterPackItem.h"

#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "game/core/Text.h"
#include "game/economy/packs/StartPackManager.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {
namespace {

constexpr float kCardDelay = 0.4F;

// Takes the card by value, since the routine outlives the caller's temporary while it waits.
Routine ShowCardLater(ItemRewardProperty card) {
    co_await Seconds(kCardDelay);
    RewardDetailShop::Instance().InitItemRewardNoLevel(card);
}

} // namespace

// The flag is saved first, so that a kill between the saves can never hand the goods over twice.
void StarterPackItem::OnPurchasedComplete() {
    StartPackManager::Instance().OnChangeState(static_cast<int>(_links.packType));
    ShopPack::OnPurchasedComplete();
    ShowBought();
}

void StarterPackItem::OnSetupProperty() {
    ShowBought();
    // Hidden before the signal, so listeners find the pack already off the screen. A purchase in
    // this run changes only the look and leaves the page in place.
    Owner().SetActive(false);
    onWithdrawn();
}

void StarterPackItem::ShowBought() {
    _links.completePurchase.SetActive(true);
    _links.imageButton.SetActive(false);
}

void StarterPackItem::InitStartPackItem() {
    const StarterPack& pack = At(kPacks, _links.packType);
    log::Info("starterpack dollar {}", text::General(pack.dollar));
    // Kept in the member because the reward is shown later, and a second draw could give a
    // different item.
    _item = InitItemStarterPack(pack);
    PlayerProfile::Instance().AddItemInformationToList(_item);
    ResourceManager::Instance().ChangeResources({}, {{TypeResource::Gold, pack.coin}, {TypeResource::Ruby, pack.gem}});
}

ItemPtr StarterPackItem::InitItemStarterPack(const StarterPack& pack) const {
    // The upper bound is exclusive, hence the + 1: Pack01 passes 0 and 5 to draw from rows 0 to 4.
    const int row = GetDevice().random.Range(pack.firstRow, pack.lastRow + 1);
    return ItemFactory::Instance().InitItemInformation(row, pack.rank);
}

// Relies on Grant having set _item, which holds because Settle calls this only after a purchase.
void StarterPackItem::onGetPurchase() const {
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    reward.amountOfItem = At(kPacks, _links.packType).dollar;
    reward.onOpenContainerStarterPack();
    // On the popup, because the carousel may have hidden this pack's page by now.
    reward.Start(ShowCardLater(ItemRewardProperty(*_item)));
}

} // namespace game
