/*
 * Tests the gems for a bundle, 150 for MediumCoin, before opening the confirmation, which does not
 * test them again.
 */
#include "game/economy/shop/CoinExchangeManager.h"

#include "game/economy/ShopManager.h"
#include "game/widgets/AudioManager.h"

namespace game {

void CoinExchangeManager::OnExchangeCoin() const {
    PlayClick();
    if (ShopManager::Instance().CheckGems(At(kCoinBundles, _links.typeCoinExchange).gemExchange)) {
        _links.popupExchangeCoin.OnOpenPopup(_links.typeCoinExchange);
    }
}

} // namespace game
