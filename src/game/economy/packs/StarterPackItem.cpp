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

Routine ShowCardLater(ItemRewardProperty card) {
    co_await Seconds(kCardDelay);
    RewardDetailShop::Instance().InitItemRewardNoLevel(card);
}

} // namespace

void StarterPackItem::OnPurchasedComplete() {
    ShopPack::OnPurchasedComplete();
    StartPackManager::Instance().OnChangeState(static_cast<int>(_links.packType));
    OnSetupProperty();
}

void StarterPackItem::OnSetupProperty() {
    _links.completePurchase.SetActive(true);
    _links.imageButton.SetActive(false);
}

void StarterPackItem::InitStartPackItem() {
    const StarterPack& pack = At(kPacks, _links.packType);
    onGetPurchase(pack, InitItemStarterPack(pack));
}

ItemPtr StarterPackItem::InitItemStarterPack(const StarterPack& pack) const {
    const int row = GetDevice().random.Range(pack.firstRow, pack.lastRow + 1);
    return ItemFactory::Instance().InitItemInformation(row, pack.rank);
}

void StarterPackItem::onGetPurchase(const StarterPack& pack, const ItemPtr& item) {
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    reward.amountOfItem = pack.dollar;
    log::Info("starterpack dollar {}", text::General(pack.dollar));
    PlayerProfile::Instance().AddItemInformationToList(item);
    ResourceManager::Instance().AddResourceByType(TypeResource::Gold, pack.coin);
    ResourceManager::Instance().AddResourceByType(TypeResource::Ruby, pack.gem);
    reward.onOpenContainerStarterPack();
    // On the popup, because the carousel may have hidden this pack's page by now.
    reward.Start(ShowCardLater(ItemRewardProperty(*item)));
}

} // namespace game
