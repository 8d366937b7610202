#pragma once

#include "engine/drawing/Sprite.h"
#include "game/core/Core.h"

#include <array>

namespace game {

enum class TypeCoinExchange { SmallCoin, MediumCoin, HighCoin };

struct CoinBundle {
    float gemExchange;
    float coinExchange;

    std::string GemText() const;
    std::string CoinText() const;
};

/// By `TypeCoinExchange`.
constexpr auto kCoinBundles = std::to_array<CoinBundle>({{50, 10000}, {150, 30000}, {500, 120000}});

/// Asks before gems are traded for a bundle of gold, and makes the trade.
class PopupExchangeCoin : public Component {
public:
    struct Links {
        Button& buttonExchange;
        Image& coinTypeSprite;
        Label& coinText;
        Label& gemText;
        std::array<Sprite, kCoinBundles.size()> listCoinSprite;
    };
    explicit PopupExchangeCoin(Links links) : _links(std::move(links)) {}

    /// The caller tests the balance. Nothing else can be bought while the popup is up.
    void OnOpenPopup(TypeCoinExchange type);
    void OnBtnClose() { Owner().SetActive(false); }

private:
    void OnCreate() override;
    void SetupExchangeCoin();

    Links _links;
    CoinBundle _bundle{};
};

} // namespace game
