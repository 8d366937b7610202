#pragma once

#include "engine/Signal.h"
#include "game/economy/packs/ShopPack.h"
#include "game/profile/ItemInformation.h"

#include <array>

namespace game {

struct StarterPack {
    /// The reward popup finds its texts by this price.
    float dollar;
    float gem;
    float coin;
    /// The item is drawn from these rows of the item table, both included.
    int firstRow;
    int lastRow;
    RankItem rank;
};

/// Gold, gems and one piece of equipment, sold only once.
class StarterPackItem : public ShopPack {
public:
    /// Also the pack's position among the saved flags.
    enum class PackType { Pack01, Pack02, Pack03, Pack04, Pack05, Pack06 };
    /// By `PackType`.
    static constexpr auto kPacks = std::to_array<StarterPack>({{1.99F, 400, 40000, 0, 4, RankItem::Excellent1},
                                                               {2.99F, 500, 50000, 0, 4, RankItem::Excellent2},
                                                               {3.99F, 600, 60000, 5, 9, RankItem::Excellent3},
                                                               {4.99F, 700, 70000, 15, 19, RankItem::Epic1},
                                                               {5.99F, 800, 80000, 10, 14, RankItem::Epic2},
                                                               {6.99F, 900, 90000, 20, 25, RankItem::Epic3}});

    struct Links {
        PackType packType;
        /// The bought look.
        Object& completePurchase;
        /// The buy control.
        Object& imageButton;
        PopupPurchase& popupPurchase;
    };
    explicit StarterPackItem(Links links) : ShopPack(links.popupPurchase), _links(links) {}

    void OnPurchasedComplete() override;
    /// For a pack bought in an earlier run: the bought look, and the pack taken off sale.
    void OnSetupProperty();

    /// The pack is off sale, and its object is to stay hidden.
    Signal<> onWithdrawn;

private:
    void Grant() override { InitStartPackItem(); }
    void ShowGrant() override { onGetPurchase(); }
    void InitStartPackItem();
    ItemPtr InitItemStarterPack(const StarterPack& pack) const;
    void onGetPurchase() const; // NOLINT(readability-identifier-naming)
    /// Puts the bought look in the place of the buy control.
    void ShowBought();

    Links _links;
    /// The item granted, until it is shown.
    ItemPtr _item;
};

} // namespace game
