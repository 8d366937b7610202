/*
 * Confirms and carries out a trade of gems for gold. OnOpenPopup copies the chosen bundle into
 * _bundle and displays it; the exchange button then trades that same bundle, so what was shown is
 * what is paid. The reward popup is opened first, then the balances change, the popup closes and
 * the missions are told.
 */
#include "game/economy/shop/PopupExchangeCoin.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/core/Text.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"

#include <array>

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
    // Must be set before the button can be pressed: the bundle starts as zeros, which would trade
    // nothing for nothing.
    _bundle = At(kCoinBundles, type);
    Owner().SetActive(true);
    _links.coinTypeSprite.SetSprite(At(_links.listCoinSprite, type));
    _links.coinText.SetText(_bundle.CoinText());
    _links.gemText.SetText(_bundle.GemText());
}

void PopupExchangeCoin::SetupExchangeCoin() {
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    // The reward popup is given the gems paid, not the gold received.
    reward.amountOfItem = _bundle.gemExchange;
    reward.onBtnOpenContainerCoinExchange();

    // One save pays and gives, so there is no moment at which the gold is free.
    ResourceManager::Instance().ChangeResources({{TypeResource::Ruby, _bundle.gemExchange}},
                                                {{TypeResource::Gold, _bundle.coinExchange}});
    OnBtnClose();
    const std::array<MissionReport, 2> reports{
        {{static_cast<int>(_bundle.gemExchange), MissionId::SpendGems}, {1, MissionId::BuyAtStore}}};
    ReportMissions(reports);
}

} // namespace game
