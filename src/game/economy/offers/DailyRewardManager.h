#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/profile/ItemInformation.h"

#include <array>

namespace game {

class DailyRewardItem;
class ItemDetailBuyShop;

/// The equipment that the shop sells for gold today. The offers and their prices are drawn at a day's first launch.
class DailyRewardManager : public Component, public SingleInstance<DailyRewardManager> {
public:
    static constexpr int kOfferCount = 5;

    struct Links {
        std::array<DailyRewardItem*, kOfferCount> listDailyRewardItem;
        ItemDetailBuyShop& itemDetailBuyShop;
    };
    explicit DailyRewardManager(Links links) : _links(links) {}

    void InitListDailyReward();
    /// Marks the offer bought.
    void SetStateByItemInformation(const ItemPtr& item);

private:
    void InitSameDay();
    void OnInitNewDailyItem();
    void InitNewDay();
    void AddOffer(int row, RankItem rank);
    void OnInitNewDiscountSale();
    void InitListDailyRewardItem();
    void OpenOffer(int index, std::string_view from);
    void SaveItemJsonFile() const;

    Links _links;
    ItemList _listItemInformationShop;
    std::vector<bool> _listState;
    /// The prices to pay.
    std::vector<int> _listDiscount;
    /// The share of the full price that is paid, or 0 for all of it.
    std::vector<float> _listDiscountPercent;
};

} // namespace game
