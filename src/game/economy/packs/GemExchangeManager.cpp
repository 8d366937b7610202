/*
 * Credits a pack's gems, bonus included, and shows them in the reward popup. The second pack gives
 * 500 + 500 * 0.1 = 550.
 */
#include "game/economy/packs/GemExchangeManager.h"

#include "game/core/MissionCounter.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {

void GemExchangeManager::Grant() {
    ResourceManager::Instance().AddResourceByType(TypeResource::Ruby, _pack.Gems());
    ReportMission(1, MissionId::BuyAtStore);
}

void GemExchangeManager::OnPurchaseGems() const {
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    // Set before the container opens, because the popup picks its text by this price.
    reward.amountOfItem = _pack.dollar;
    reward.onBtnOpenContainerGemExchange();
}

} // namespace game
