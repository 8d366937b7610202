#pragma once

#include "game/economy/shop/PopupExchangeCoin.h"

namespace game {

/// One of the shop's bundles of gold. It opens the confirmation for a player who has the gems.
class CoinExchangeManager : public Component {
public:
    struct Links {
        TypeCoinExchange typeCoinExchange;
        PopupExchangeCoin& popupExchangeCoin;
    };
    explicit CoinExchangeManager(Links links) : _links(links) {}

    void OnExchangeCoin() const;

private:
    Links _links;
};

} // namespace game
