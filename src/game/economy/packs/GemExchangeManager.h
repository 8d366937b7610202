#pragma once

#include "game/economy/packs/ShopPack.h"

#include <array>

namespace game {

struct GemPack {
    constexpr float Gems() const { return gemReward + gemReward * bonusPercent; }

    float gemReward;
    /// A fraction: 0.1 is a tenth more.
    float bonusPercent;
    /// The reward popup finds its text by this price.
    float dollar;
};

/// One pack of gems, which can be bought any number of times.
class GemExchangeManager : public ShopPack {
public:
    enum class TypeGemExchange { Gem1, Gem2, Gem3, Gem4, Gem5, Gem6 };
    /// By `TypeGemExchange`.
    static constexpr auto kPacks = std::to_array<GemPack>({{100, 0, 0.99F},
                                                           {500, 0.1F, 4.99F},
                                                           {1000, 0.3F, 9.99F},
                                                           {2000, 0.65F, 19.99F},
                                                           {5000, 1.5F, 49.99F},
                                                           {10000, 4, 99.99F}});

    struct Links {
        TypeGemExchange typeGemExchange;
        PopupPurchase& popupPurchase;
    };
    explicit GemExchangeManager(Links links)
        : ShopPack(links.popupPurchase), _pack(At(kPacks, links.typeGemExchange)) {}

private:
    void Grant() override;
    void ShowGrant() override { OnPurchaseGems(); }
    void OnPurchaseGems() const;

    GemPack _pack;
};

} // namespace game
