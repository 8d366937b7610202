#pragma once

#include "game/core/Core.h"
#include "game/economy/chests/ChestOdds.h"
#include "game/profile/ItemInformation.h"

namespace game {

/// One chest on sale: its purchase, its draws and the counter of its guaranteed rank.
class GachaItem : public Component {
public:
    struct Links {
        TypeGachaItem typeGachaItem;
        /// The silver chest has none.
        Label* countDisplayText = nullptr;
    };
    explicit GachaItem(Links links);

    /// Buys this chest, or shows the shop's notice when the gems fall short.
    void Buy();
    /// Writes the counter line.
    void OnSetupChest() const;
    void CountDown();
    /// Shows the ten results of the last ten-draw in the reward popup.
    void OnInitGachaDragonChestx10();

    /// Draws left until the guarantee.
    int count;
    /// The ten-draw chest's counter as the last single dragon draw of this run left it.
    int countInX1 = 0;
    /// The results of the last ten-draw, until its summary has shown them.
    ItemList listItemInformationGacha;

private:
    void OnCreate() override { OnSetupChest(); }

    void OnSilverChest();
    void OnGoldChest();
    void OnDragonChestx1();
    void OnDragonChestx10();

    int DrawItemNumber() const;
    RankItem DrawRank() const;
    /// Counts one single draw, and answers whether it is the guaranteed one.
    bool CountOpen();
    RankItem CountTenDraw(RankItem rolled);
    int Price() const;
    /// The missions hear of it with the items.
    void Pay() const;
    /// Pays and starts the reveal. Grant the item only once the counters are saved, or a kill repeats a guarantee.
    ItemPtr OnInitGachaItem(int itemNumber, RankItem rank) const;

    Links _links;
};

} // namespace game
