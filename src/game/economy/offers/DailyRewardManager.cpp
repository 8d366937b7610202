/*
 * Chooses the shop's daily offers, prices them and marks the bought ones. InitListDailyReward
 * either restores the day's offers or makes new ones, then fills the cards. Items, bought flags,
 * prices and percentages sit in four lists that share one index, which is also the card's, so they
 * have to grow in step. Items and flags are saved in one file, prices and percentages in another.
 * A tap hands an item to the purchase popup through OpenOffer, and SetStateByItemInformation finds
 * the offer again by that item.
 */
#include "game/economy/offers/DailyRewardManager.h"

#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "engine/widgets/Button.h"
#include "game/core/Text.h"
#include "game/data/saves/SaveStore.h"
#include "game/economy/ShopManager.h"
#include "game/economy/offers/DailyRewardItem.h"
#include "game/economy/offers/ItemDetailBuyShop.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/widgets/AudioManager.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

/// From `Normal` to `Legend4`.
constexpr std::array kListCostItem = {500,   1000,  4000,  8000,   16000,  32000,  48000,
                                      57600, 69120, 82940, 124410, 149290, 179150, 358300};

// Both ends can be drawn. The ends in use are multiples of five, so rounding to five cannot leave
// the range.
struct PercentRange {
    int least;
    int most;
};
/// The offers after these go at the full price.
constexpr auto kPercentRanges = std::to_array<PercentRange>({{50, 70}, {35, 55}, {15, 45}});

constexpr int kCandidateCount = 20;
constexpr std::size_t kSmallInventory = 5;

/// The player's copies of one item at one rank.
struct Group {
    const ItemInformation* item;
    int count;
};

/// The groups that are worth one more copy, in the inventory's order.
std::vector<Group> GroupsToComplete(const ItemList& inventory) {
    std::vector<Group> groups;
    // Leads from an item's id, name and rank to its place in `groups`, so that the groups keep the
    // inventory's order although the map sorts by key.
    std::map<std::tuple<int, std::string_view, RankItem>, std::size_t> positions;
    for (const ItemPtr& item : inventory) {
        const auto [entry, isFirst] =
            positions.try_emplace({item->IDInformation, item->NameItem, item->RankItem}, groups.size());
        if (isFirst) {
            groups.push_back({item.get(), 0});
        }
        ++At(groups, entry->second).count;
    }
    // Below Excellent1 a group stays with exactly two copies, and from Excellent1 up with exactly
    // one. Three Normal copies are dropped, and so are two at Excellent1. Legend5 is dropped at
    // any count, and `kListCostItem` has no price for it.
    std::erase_if(groups, [](const Group& group) {
        const RankItem rank = group.item->RankItem;
        return rank == RankItem::Legend5 || group.count != (rank >= RankItem::Excellent1 ? 1 : 2);
    });
    return groups;
}

std::vector<int> Candidates() {
    std::vector<int> rows(kCandidateCount);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// The choices must not be empty. The upper bound handed to Range is one past the last index and is
// itself left out.
template <class T>
T DrawFrom(Random& random, const std::vector<T>& choices) {
    return At(choices, random.Range(0, static_cast<int>(choices.size())));
}

// Holds for values from 0 up, where integer division rounds down: 52 becomes 54 / 5 * 5 = 50, and
// 53 becomes 55.
int RoundToNearestFive(int value) {
    return (value + 2) / 5 * 5;
}

template <class List>
void RequireOnePerOffer(const List& list, TypeJsonData file, std::string_view what) {
    SaveStore::Require(std::ssize(list) == DailyRewardManager::kOfferCount, file,
                       fmt::format("it holds {} {}, not {}", list.size(), what, DailyRewardManager::kOfferCount));
}

} // namespace

void DailyRewardManager::InitListDailyReward() {
    const SaveStore& store = SaveStore::Instance();
    // Prices belong to the items they were worked out for, so when either file is missing both are
    // made anew.
    if (store.CheckExistFile(TypeJsonData::DailyItemReward) && store.CheckExistFile(TypeJsonData::DiscountDailyItem) &&
        !ShopManager::Instance().isNew) {
        InitSameDay();
    } else {
        OnInitNewDailyItem();
        // Prices the items just added, so it has to follow them. It saves its own file, and the
        // next call saves the items and flags.
        OnInitNewDiscountSale();
        SaveItemJsonFile();
    }
    InitListDailyRewardItem();
}

void DailyRewardManager::InitSameDay() {
    using enum TypeJsonData;
    const auto offers = SaveStore::Instance().LoadDataJsonFileByType<ListDailyItemJson>(DailyItemReward);
    RequireOnePerOffer(offers.ListItem, DailyItemReward, "offers");
    RequireOnePerOffer(offers.ListState, DailyItemReward, "bought flags");
    SaveStore::Blame(DailyItemReward, [&] {
        for (const ItemDataJson& record : offers.ListItem) {
            _listItemInformationShop.push_back(ItemFactory::Instance().InitItemInformationFromJsonData(record));
        }
    });
    _listState = offers.ListState;
    // Only the inventory wears items, and an offer joins it when it is bought.
    for (std::size_t offer = 0; offer < _listState.size(); ++offer) {
        SaveStore::Require(At(_listState, offer) || At(_listItemInformationShop, offer)->ItemState == ItemState::Equip,
                           DailyItemReward, fmt::format("offer {} is worn before it is bought", offer));
    }

    const auto prices = SaveStore::Instance().LoadDataJsonFileByType<ListDiscountJson>(DiscountDailyItem);
    RequireOnePerOffer(prices._listDiscount, DiscountDailyItem, "prices");
    RequireOnePerOffer(prices._listDiscountPercent, DiscountDailyItem, "percentages");
    for (const int price : prices._listDiscount) {
        SaveStore::Require(price >= 0, DiscountDailyItem, fmt::format("an offer has the price {}", price));
    }
    for (const float percent : prices._listDiscountPercent) {
        SaveStore::Require(percent >= 0 && percent <= 100, DiscountDailyItem,
                           fmt::format("an offer has the percentage {}", percent));
    }
    _listDiscount = prices._listDiscount;
    _listDiscountPercent = prices._listDiscountPercent;
}

void DailyRewardManager::OnInitNewDailyItem() {
    const ItemList& inventory = PlayerProfile::Instance().ListItemInformation();
    if (inventory.size() <= kSmallInventory) {
        InitNewDay();
        return;
    }
    using enum RankItem;
    Random& random = GetDevice().random;
    // The type is named because it cannot be deduced from a braced list.
    const auto rankA = DrawFrom<RankItem>(random, {Normal, Good});
    const auto rankB = DrawFrom<RankItem>(random, {Normal, Good, Better});
    std::vector<int> candidates = Candidates();
    // The row is taken by value: a reference to `candidates.front()` would change while the erase
    // shifts the list.
    const auto offer = [this, &candidates](int row, RankItem rank) {
        AddOffer(row, rank);
        std::erase(candidates, row);
    };

    const std::vector<Group> groups = GroupsToComplete(inventory);
    for (const auto& [item, count] : groups) {
        log::Info("Tên mục: {}, Rank: {}, Số lượng: {}", item->NameItem, Name(item->RankItem), count);
    }
    if (groups.empty()) {
        offer(candidates.front(), Normal);
    } else {
        const auto [item, count] = DrawFrom(random, groups);
        log::Info("Thêm vào _listItemInformationShop: ID: {}, Tên mục: {}, Rank: {}, Số lượng: {}", item->IDInformation,
                  item->NameItem, Name(item->RankItem), count);
        offer(item->IDInformation, item->RankItem);
    }
    // The lowest rows left are taken in turn. After a first offer of row 1, these are rows 0, 2, 3
    // and 4. With the offer above they make five, and InitSameDay accepts the saved file only if
    // that equals kOfferCount.
    for (const RankItem rank : {rankA, rankA, rankB, rankB}) {
        offer(candidates.front(), rank);
    }
}

void DailyRewardManager::InitNewDay() {
    std::vector<int> candidates = Candidates();
    for (int slot = 0; slot < kOfferCount; ++slot) {
        const int row = DrawFrom(GetDevice().random, candidates);
        AddOffer(row, RankItem::Normal);
        // Taking each drawn row out keeps an item from being offered twice.
        std::erase(candidates, row);
    }
}

// Adds the item and its flag together, so that the two lists stay in step.
void DailyRewardManager::AddOffer(int row, RankItem rank) {
    _listItemInformationShop.push_back(ItemFactory::Instance().InitItemInformation(row, rank));
    _listState.push_back(false);
}

void DailyRewardManager::OnInitNewDiscountSale() {
    for (std::size_t index = 0; index < _listItemInformationShop.size(); ++index) {
        // The table starts at Normal, whose rank value is 1.
        const int fullPrice = At(kListCostItem, static_cast<int>(At(_listItemInformationShop, index)->RankItem) - 1);
        float percent = 0;
        int price = fullPrice;
        if (index < kPercentRanges.size()) {
            const PercentRange range = At(kPercentRanges, index);
            // The + 1 lets `most` itself be drawn. For the first offer, a draw of 57 is rounded to
            // 55, and a full price of 500 then gives a price of 275.
            percent = static_cast<float>(RoundToNearestFive(GetDevice().random.Range(range.least, range.most + 1)));
            price = static_cast<int>(percent / 100 * static_cast<float>(fullPrice));
        }
        _listDiscount.push_back(price);
        _listDiscountPercent.push_back(percent);
        log::Info("discount cost {} {} {} {}", fullPrice, price, text::General(percent), _listDiscount.size());
    }
    SaveStore::Instance().SaveDataJsonFileByType(ListDiscountJson{_listDiscount, _listDiscountPercent},
                                                 TypeJsonData::DiscountDailyItem);
}

void DailyRewardManager::InitListDailyRewardItem() {
    for (int index = 0; index < kOfferCount; ++index) {
        DailyRewardItem& slot = *At(_links.listDailyRewardItem, index);
        // The listeners go on before SetUp, which clears them again on a card that is already
        // bought.
        ListenAlone(slot.SlotButton().onClick, [this, index] { OpenOffer(index, "outside"); });
        ListenAlone(slot.CellButton().onClick, [this, index] { OpenOffer(index, "inside"); });
        slot.SetUp(At(_listItemInformationShop, index), At(_listDiscount, index), At(_listState, index),
                   At(_listDiscountPercent, index));
    }
}

void DailyRewardManager::OpenOffer(int index, std::string_view from) {
    const int price = At(_listDiscount, index);
    _links.itemDetailBuyShop.Owner().SetActive(true);
    _links.itemDetailBuyShop.SetUpOnOpenPopup(At(_listItemInformationShop, index), price);
    PlayClick();
    log::Info("click item index {}{}", from, price);
}

void DailyRewardManager::SetStateByItemInformation(const ItemPtr& item) {
    // Compares pointers, so it needs the very item that OpenOffer handed out. A copy with the same
    // values is not found.
    const auto offer = std::ranges::find(_listItemInformationShop, item);
    if (offer == _listItemInformationShop.end()) {
        log::Error("not exist item information");
        return;
    }
    const auto index = offer - _listItemInformationShop.begin();
    At(_listState, index) = true;
    At(_links.listDailyRewardItem, index)->SetUpAfterBuy();
    // Only a flag has changed, so the file with the prices is left alone.
    SaveItemJsonFile();
}

void DailyRewardManager::SaveItemJsonFile() const {
    ListDailyItemJson saved{.ListItem = {}, .ListState = _listState};
    for (const ItemPtr& item : _listItemInformationShop) {
        saved.ListItem.push_back(ItemFactory::ToJsonData(*item));
    }
    SaveStore::Instance().SaveDataJsonFileByType(saved, TypeJsonData::DailyItemReward);
}

} // namespace game
