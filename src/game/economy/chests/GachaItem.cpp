/*
 * Carries out the purchase of a chest. Buy checks the gems and picks the handler, which draws an
 * item row and a rank, lets the countdown in count override the rank where the chest has one,
 * takes the gems, and gives the items to the profile. Single chests go through OnInitGachaItem,
 * which also pays; the tenfold chest pays once for all its draws. Its items wait in
 * listItemInformationGacha until OnInitGachaDragonChestx10 shows the summary.
 */
#include "game/economy/chests/GachaItem.h"

#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/economy/ShopManager.h"
#include "game/economy/chests/GachaManager.h"
#include "game/economy/chests/GachaRewardScreen.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/RewardDetailShop.h"

#include <limits>

namespace game {
namespace {

constexpr int kOpensToExcellent = 10;
constexpr int kDrawsToEpic = 50;
constexpr float kCardInterval = 0.1F;
// Ten cards at 0.1 seconds each take this long, so a change to the interval or the number of cards
// has to be matched here.
constexpr float kSummaryBlockSeconds = 1;

static_assert(RewardDetailShop::kListItemRewardCount >= kTenDrawCount);

/// With the gems that they cost, in one report that saves the missions once.
void Grant(const ItemList& items, int gems) {
    PlayerProfile::Instance().AddListItemInformationToList(items);
    // Not one report of ten: a mission stops counting at the report that completes it.
    std::vector<MissionReport> reports{{gems, MissionId::SpendGems}};
    for (std::size_t item = 0; item < items.size(); ++item) {
        for (const MissionId id : {MissionId::GetEquipment, MissionId::OpenChest, MissionId::BuyAtStore}) {
            reports.push_back({1, id});
        }
    }
    ReportMissions(reports);
}

// The list is taken by value because the routine runs on after its caller has returned; a
// reference would dangle at the first wait.
Routine DealCards(Ref<RewardDetailShop> popup, ItemList items) {
    for (const ItemPtr& item : items) {
        popup->InitItemRewardNoLevel(ItemRewardProperty(*item));
        co_await Seconds(kCardInterval);
    }
}

Routine BlockWhileDealing(Ref<RewardDetailShop> popup) {
    popup->SetBlocked(true);
    co_await Seconds(kSummaryBlockSeconds);
    popup->SetBlocked(false);
}

} // namespace

GachaItem::GachaItem(Links links)
    : count(links.typeGachaItem == TypeGachaItem::DragonChestx10 ? kDrawsToEpic : kOpensToExcellent), _links(links) {}

// The text carries the current count, so it has to be set again whenever count changes.
void GachaItem::OnSetupChest() const {
    if (_links.countDisplayText != nullptr) {
        const char* rank = _links.typeGachaItem == TypeGachaItem::DragonChestx10 ? "<color=#b47125>Epic</color>"
                                                                                 : "<color=#8f478a>Excellent</color>";
        _links.countDisplayText->SetText(fmt::format("Get {} equipment in {} opens", rank, count));
    }
}

void GachaItem::Buy() {
    // This is the only check of the balance here; Pay subtracts without looking.
    if (!ShopManager::Instance().CheckGems(static_cast<float>(OddsOf(_links.typeGachaItem).price))) {
        return;
    }
    PlayClick();
    switch (_links.typeGachaItem) {
    case TypeGachaItem::SilverChest:
        return OnSilverChest();
    case TypeGachaItem::GoldChest:
        return OnGoldChest();
    case TypeGachaItem::DragonChestx1:
        return OnDragonChestx1();
    case TypeGachaItem::DragonChestx10:
        return OnDragonChestx10();
    }
}

void GachaItem::OnSilverChest() {
    // Drawn in a statement of its own, since C++ leaves the order of evaluating arguments open and
    // the two draws share one random source.
    const int itemNumber = DrawItemNumber();
    Grant({OnInitGachaItem(itemNumber, DrawRank())}, Price());
}

void GachaItem::OnGoldChest() {
    const int itemNumber = DrawItemNumber();
    // A guaranteed open makes no rank roll at all.
    const ItemPtr item = OnInitGachaItem(itemNumber, CountOpen() ? RankItem::Excellent1 : DrawRank());
    GachaManager::Instance().SaveCounts();
    Grant({item}, Price());
}

void GachaItem::OnDragonChestx1() {
    const int itemNumber = DrawItemNumber();
    // Rolled even when the guarantee below replaces it.
    RankItem rank = DrawRank();
    if (CountOpen()) {
        rank = countInX1 == 1 ? RankItem::Epic1 : RankItem::Excellent1;
    } else {
        log::Info("rank {}", Name(rank == RankItem::Epic1 ? RankItem::Excellent2 : rank));
    }
    log::Info("rank count dragonx1 {}", count);
    const ItemPtr item = OnInitGachaItem(itemNumber, rank);
    GachaManager::Instance().OnMinusCountDragonChestx1();
    Grant({item}, Price());
}

void GachaItem::OnDragonChestx10() {
    ItemList items;
    for (int draw = 0; draw < kTenDrawCount; ++draw) {
        const int itemNumber = DrawItemNumber();
        // Calls the factory directly, as OnInitGachaItem would charge the full price for each of
        // the ten draws.
        items.push_back(ItemFactory::Instance().InitItemInformation(itemNumber, CountTenDraw(DrawRank())));
        log::Info("count in x10 {}", count);
    }
    Pay();
    listItemInformationGacha = items;
    GachaManager::Instance().Screen().OnStartOpenPopup();
    GachaManager::Instance().SaveCounts();
    // Paid for, so the player's now: the reveal and the summary only show them.
    Grant(items, Price());
}

int GachaItem::DrawItemNumber() const {
    return GetDevice().random.Range(0, OddsOf(_links.typeGachaItem).itemRows);
}

RankItem GachaItem::DrawRank() const {
    // The upper end is excluded, which gives the 1 to 100 that RankOfRoll expects.
    return RankOfRoll(_links.typeGachaItem, GetDevice().random.Range(1, 101));
}

void GachaItem::CountDown() {
    // The save file may hold any number.
    if (count > std::numeric_limits<int>::min()) {
        --count;
    }
}

bool GachaItem::CountOpen() {
    CountDown();
    // From 10, nine opens bring the count to 1 and the tenth to 0, which is guaranteed and
    // restarts it. A loaded count that is still above 10 after the step is treated the same way,
    // so it cannot delay the guarantee.
    const bool isGuaranteed = count < 1 || count > kOpensToExcellent;
    if (isGuaranteed) {
        count = kOpensToExcellent;
    }
    return isGuaranteed;
}

RankItem GachaItem::CountTenDraw(RankItem rolled) {
    CountDown();
    // Starting from 50, draws 10, 20, 30 and 40 leave 40, 30, 20 and 10 and give Excellent1; draw
    // 50 reaches 0, gives Epic1 and restarts. An Epic1 that was merely rolled does not restart the
    // count.
    if (count == 0) {
        count = kDrawsToEpic;
        log::Info("count in x10 Excellent2 finish");
        return RankItem::Epic1;
    }
    if (count > 0 && count < kDrawsToEpic && count % kOpensToExcellent == 0) {
        log::Info("count in x10 Excellent1 ");
        return RankItem::Excellent1;
    }
    return rolled;
}

int GachaItem::Price() const {
    return OddsOf(_links.typeGachaItem).price;
}

void GachaItem::Pay() const {
    ResourceManager::Instance().MinusResourceByType(TypeResource::Ruby, static_cast<float>(Price()));
}

// Charges the price as a side effect, so a purchase must call it exactly once.
ItemPtr GachaItem::OnInitGachaItem(int itemNumber, RankItem rank) const {
    ItemPtr item = ItemFactory::Instance().InitItemInformation(itemNumber, rank);
    Pay();
    GachaManager::Instance().Screen().OnInitImageChest(_links.typeGachaItem, item);
    return item;
}

void GachaItem::OnInitGachaDragonChestx10() {
    // Takes the items and leaves the member empty, so a second call cannot show them again. They
    // already belong to the player.
    const ItemList items = std::exchange(listItemInformationGacha, {});
    RewardDetailShop& popup = RewardDetailShop::Instance();
    popup.Show();
    popup.InitItemRewardNoLevel1();
    popup.CalculateNewHeightContainReward(static_cast<int>(items.size()));
    popup.Start(DealCards(popup, items));
    popup.Start(BlockWhileDealing(popup));
}

} // namespace game
