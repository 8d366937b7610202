/*
 * Runs the daily gem claim. InitDailyRewardGems either starts a new day unclaimed or restores the
 * saved state, and a press on the button claims through onSetupDaily. SetClaimed keeps the flag
 * and the labels in step, while saving is left to its callers.
 */
#include "game/economy/shop/DailyRewardGems.h"

#include "engine/widgets/Button.h"
#include "game/core/Text.h"
#include "game/data/saves/SaveStore.h"
#include "game/economy/ShopManager.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {
namespace {

constexpr TypeJsonData kFile = TypeJsonData::DailyGemsReward;
/// The reward popup knows gems by what was paid for them.
constexpr float kPrice = 0;

} // namespace

void DailyRewardGems::OnCreate() {
    Listen(_links.rewardGemButton.onClick, [this] { onSetupDaily(); });
}

void DailyRewardGems::InitDailyRewardGems() {
    const SaveStore& store = SaveStore::Instance();
    // A missing file counts as unclaimed, like a new day. ShopManager's isNew must be settled
    // before this runs, or yesterday's claim would be carried over.
    if (!store.CheckExistFile(kFile) || ShopManager::Instance().isNew) {
        SetClaimed(false);
        Save();
        return;
    }
    SetClaimed(store.LoadDataJsonFileByType<DailyRewardGemsJson>(kFile).isCheck);
    log::Info("is claim in load {}", text::Bool(_isClaim));
}

void DailyRewardGems::onSetupDaily() {
    // A claim already made leaves before anything is saved or granted, so a repeated press gives
    // only the notice.
    if (_isClaim) {
        ShopManager::Instance().Notify(ShopNotice::AlreadyClaimed);
        return;
    }
    PlayClick();
    SetClaimed(true);
    _links.rewardGemButton.Owner().SetActive(false);
    // Ahead of the gems, so that a crash between the two saves cannot pay twice.
    Save();

    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    // Set before the container opens, which goes by this value. It is the price paid, not the
    // number of gems.
    reward.amountOfItem = kPrice;
    reward.onBtnOpenContainerGemExchange();
    ResourceManager::Instance().AddResourceByType(TypeResource::Ruby, kGems);
}

// Changes memory and looks only; without a Save afterwards the state is lost on exit.
void DailyRewardGems::SetClaimed(bool isClaim) {
    _isClaim = isClaim;
    _links.stateImage.SetActive(isClaim);
    _links.purchaseText.SetActive(isClaim);
    _links.freeText.SetActive(!isClaim);
}

void DailyRewardGems::Save() const {
    SaveStore::Instance().SaveDataJsonFileByType(DailyRewardGemsJson{.isCheck = _isClaim}, kFile);
}

} // namespace game
