#include "game/economy/shop/PopupExchangeCoin.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/core/Text.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {

std::string CoinBundle::GemText() const {
    return text::General(gemExchange);
}

std::string CoinBundle::CoinText() const {
    return "x" + text::General(coinExchange);
}

void PopupExchangeCoin::OnCreate() {
    Listen(_links.buttonExchange.onClick, [this] { SetupExchangeCoin(); });
}

void PopupExchangeCoin::OnOpenPopup(TypeCoinExchange type) {
    _bundle = At(kCoinBundles, type);
    Owner().SetActive(true);
    _links.coinTypeSprite.SetSprite(At(_links.listCoinSprite, type));
    _links.coinText.SetText(_bundle.CoinText());
    _links.gemText.SetText(_bundle.GemText());
}

void PopupExchangeCoin::SetupExchangeCoin() {
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    reward.amountOfItem = _bundle.gemExchange;
    reward.onBtnOpenContainerCoinExchange();

    // Each change is saved by itself, so paying first leaves no moment at which the gold is free.
    ResourceManager& resources = ResourceManager::Instance();
    resources.MinusResourceByType(TypeResource::Ruby, _bundle.gemExchange);
    resources.AddResourceByType(TypeResource::Gold, _bundle.coinExchange);
    ReportMission(static_cast<int>(_bundle.gemExchange), MissionId::SpendGems);
    OnBtnClose();
    ReportMission(1, MissionId::BuyAtStore);
}

} // namespace game
