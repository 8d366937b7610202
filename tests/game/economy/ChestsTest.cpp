/*
 * Tests the chest shop from the odds of a single roll up to complete purchases with their reveal.
 * A purchase takes the gems, grants the items, reports missions and saves the counters at once;
 * the reveal that follows only shows what is already owned, so closing, skipping, pausing or a
 * kill must not change the result. The counters for guaranteed draws are saved in the order Gold,
 * Dragon, ten-draw. The statistical tests buy through the offer directly, while the others tap
 * through the screens.
 */
#include "game/economy/ShopManager.h"
#include "game/economy/chests/GachaItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Ranks.h"
#include "game/widgets/RewardDetailShop.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace game;
using enum RankItem;

constexpr const char* kCountFile = "gacha-item-count.json";

class ChestsTest : public support::GameTest {
protected:
    // Without counts the counter file is left alone, so a second call in one test keeps the
    // counters of the first and changes the gems.
    void OpenShop(float gems, const std::vector<int>& counts = {}) {
        if (!counts.empty()) {
            WriteJson(kCountFile, {{"_listGacha", counts}});
        }
        WriteSave(support::kProfileFile, support::ProfileSave({.gems = gems}));
        Reopen();
    }

    /// Opens the shop on the saves as they are.
    void Reopen() {
        Launch();
        // The waves are held back, so that no drop joins the inventory.
        _gates.emplace(false).stopSpawn = true;
        Tap("Nav/Shop");
        Wait(0.3);
    }

    /// Answers the rank that the reveal names.
    std::string OpenOne(const std::string& chest) {
        // The reveal shows the rank and the item as "rank - item". The name has to be awaited
        // before closing, because the close button does not react while the chest is still
        // opening.
        Tap("Shop/" + chest);
        const std::string line = AwaitName();
        Tap("Chest/Close");
        return line.substr(0, line.find(" - "));
    }

    std::string AwaitName() {
        WaitUntilShown("Chest/Name", 2);
        return PlainText("Chest/Name");
    }

    // The component sits on the parent of the button that is tapped.
    GachaItem& Offer(const std::string& chest) const { return Find("Shop/" + chest).Parent()->Require<GachaItem>(); }
    std::vector<int> SavedCounts() const { return ReadJson(kCountFile)["_listGacha"]; }
    std::size_t SavedItems() const { return ReadJson(support::kInventoryFile)["List"].size(); }

    // Optional because it is created after the launch, and again for each relaunch.
    std::optional<support::TutorialSpy> _gates;
};

TEST(ChestOddsTest, RollsFallIntoTheirBands) {
    using enum TypeGachaItem;
    using Bands = std::vector<std::pair<int, RankItem>>;
    // Each pair gives the last roll of a band and the rank of that band, so Better covers the
    // rolls 71 to 94.
    const Bands dragon{{70, Good}, {94, Better}, {99, Excellent1}, {100, Epic1}};
    for (const auto& [type, bands] :
         std::map<TypeGachaItem, Bands>{{SilverChest, {{75, Normal}, {100, Good}}},
                                        {GoldChest, {{65, Good}, {95, Better}, {100, Excellent1}}},
                                        {DragonChestx1, dragon},
                                        {DragonChestx10, dragon}}) {
        int roll = 1;
        for (const auto& [last, rank] : bands) {
            // The roll carries on from band to band, so all values from 1 to 100 are checked, with
            // both sides of each border.
            for (; roll <= last; ++roll) {
                EXPECT_EQ(RankOfRoll(type, roll), rank) << roll;
            }
        }
    }
}

TEST_F(ChestsTest, SeededDrawsAgreeWithTheOddsAndTheGuarantees) {
    // 200 purchases at 2500 gems take 500,000, so the gems cannot run out.
    OpenShop(1'000'000);
    const support::MissionSpy missions;
    GachaItem& offer = Offer("DragonTen");
    std::map<RankItem, int> rolled;
    std::set<int> rows;
    for (int purchase = 1; purchase <= 200; ++purchase) {
        offer.Buy();
        // Taking the list out of the offer leaves it empty, so each round sees just its own ten
        // items.
        const ItemList items = std::exchange(offer.listItemInformationGacha, {});
        ASSERT_EQ(items.size(), 10);
        // The tenth item is the guaranteed one: Epic1 at each fifth purchase, which is each 50th
        // draw, and Excellent1 otherwise. The counter shows 40 after the first purchase and is
        // back at 50 after the fifth.
        EXPECT_EQ(items.back()->RankItem, purchase % 5 == 0 ? Epic1 : Excellent1);
        EXPECT_EQ(Number("Shop/DragonTenCount"), 50 - purchase % 5 * 10);
        for (const ItemPtr& item : std::span(items).first(9)) {
            ++rolled[item->RankItem];
            rows.insert(item->IDInformation);
        }
    }
    // The nine free items of 200 purchases make 1800 rolls: 70 percent is 1260, 24 percent 432, 5
    // percent 90 and 1 percent 18. Each tolerance is about three standard deviations, for example
    // 3 * sqrt(1800 * 0.7 * 0.3) = 58 for Good.
    EXPECT_NEAR(rolled[Good], 1260, 60);
    EXPECT_NEAR(rolled[Better], 432, 55);
    EXPECT_NEAR(rolled[Excellent1], 90, 28);
    EXPECT_NEAR(rolled[Epic1], 18, 13);
    EXPECT_EQ(rows.size(), 24);
    EXPECT_EQ(*rows.rbegin(), 23);
}

TEST_F(ChestsTest, SeededSingleDrawsAgreeWithTheirOwnOddsAndGuarantees) {
    constexpr int kOpens = 200;
    const struct {
        const char* chest;
        bool hasGuarantee;
        std::map<RankItem, double> odds;
    } chests[] = {{"Silver", false, {{Normal, 0.75}, {Good, 0.25}}},
                  {"Gold", true, {{Good, 0.65}, {Better, 0.3}, {Excellent1, 0.05}}},
                  {"Dragon", true, {{Good, 0.7}, {Better, 0.24}, {Excellent1, 0.05}, {Epic1, 0.01}}}};
    WriteSave(support::kInventoryFile, support::InventorySave({}));
    OpenShop(1'000'000);
    const support::MissionSpy missions;
    PlayerProfile& profile = PlayerProfile::Instance();
    std::set<int> allRows;
    for (const auto& [chest, hasGuarantee, odds] : chests) {
        SCOPED_TRACE(chest);
        std::set<int> rows;
        std::map<RankItem, int> rolled;
        int rolls = 0;
        for (int open = 1; open <= kOpens; ++open) {
            // Emptying the inventory first makes the bought item the one at index 0. The list is
            // passed as a copy, because the call changes the original.
            profile.ExchangeItems(ItemList(profile.ListItemInformation()), {});
            Offer(chest).Buy();
            const ItemPtr item = profile.ListItemInformation().at(0);
            rows.insert(item->IDInformation);
            // Each tenth open is guaranteed and would distort the odds, so it is checked on its
            // own. Gold and Dragon are left with 180 counted rolls out of 200, Silver with all
            // 200.
            if (hasGuarantee && open % 10 == 0) {
                EXPECT_GE(item->RankItem, Excellent1) << open;
            } else {
                EXPECT_TRUE(odds.contains(item->RankItem)) << open;
                ++rolled[item->RankItem];
                ++rolls;
            }
            Step();
        }
        for (const auto& [rank, share] : odds) {
            // The margin is three standard deviations of a binomial count. For Good in the Silver
            // chest that is 200 * 0.25 = 50, give or take about 18.
            EXPECT_NEAR(rolled[rank], rolls * share, 3 * std::sqrt(rolls * share * (1 - share))) << Name(rank);
        }
        // Each chest reaches both ends of its rows, and together they miss none.
        EXPECT_EQ(*rows.begin(), 0);
        EXPECT_EQ(*rows.rbegin(), 24);
        allRows.insert(rows.begin(), rows.end());
    }
    EXPECT_EQ(allRows.size(), 25);
}

TEST_F(ChestsTest, ASingleChestPaysAtOnceAndRevealsInTime) {
    // Exactly the price of one Silver chest, so the gems must end at zero.
    OpenShop(50);
    support::MissionSpy missions;
    const std::size_t before = SavedItems();
    Tap("Shop/Silver");
    // Gems, item and missions are checked before any time passes, so they cannot depend on the
    // reveal.
    EXPECT_EQ(Number("Home/Gems"), 0);
    EXPECT_EQ(SavedItems(), before + 1);
    EXPECT_EQ(missions.counts, (std::map<MissionId, int>{{MissionId::GetEquipment, 1},
                                                         {MissionId::SpendGems, 50},
                                                         {MissionId::OpenChest, 1},
                                                         {MissionId::BuyAtStore, 1}}));
    // The reveal has to go on even when the shop behind it is hidden.
    Find("Shop").SetActive(false);
    Wait(1);
    EXPECT_FALSE(IsShown("Chest/Level0"));
    // At about 1.4 seconds the level is visible but closing is still blocked; 0.2 seconds later
    // closing works.
    Wait(0.4);
    EXPECT_TRUE(Text("Chest/Level0").starts_with("1/"));
    EXPECT_FALSE(CanTap("Chest/Close"));
    Wait(0.2);
    EXPECT_FALSE(CanTap("Chest/Skip"));
    // The inventory already held other items, so the name shown is looked for among all of them.
    EXPECT_TRUE(std::ranges::any_of(PlayerProfile::Instance().ListItemInformation(), [&](const ItemPtr& item) {
        return Text("Chest/Name") ==
               RankColored(item->RankItem, Name(item->RankItem)) + " - " + RankColored(item->RankItem, item->NameItem);
    }));
    Tap("Chest/Close");
    EXPECT_FALSE(IsShown("Chest"));
    EXPECT_EQ(_gates->masks, 0);
}

TEST_F(ChestsTest, TheTutorialSeesAllFourChestsAndClosingOpensThePlayTab) {
    OpenShop(50);
    ShopManager::Instance().SetPositionForContentInTutorial();
    Step();
    for (const char* chest : {"Shop/Silver", "Shop/Gold", "Shop/Dragon", "Shop/DragonTen"}) {
        const Rect card = Find(chest).Parent()->ScreenRect();
        // All four cards must lie completely between these two heights at the same time.
        EXPECT_GT(card.min.y, 310);
        EXPECT_LT(card.max.y, 1740);
    }

    _gates->isInTutorial = true;
    OpenOne("Silver");
    // Closing the reveal during the tutorial asks for one mask and unlocks the Play tab. Outside
    // the tutorial the mask count stays at zero, as the test above checks.
    EXPECT_EQ(_gates->masks, 1);
    EXPECT_EQ(_gates->unlocked, std::vector{Lock::Play});
}

TEST_F(ChestsTest, TooFewGemsBuyNothing) {
    // One gem short of the cheapest chest, so all four offers have to refuse.
    OpenShop(49);
    const auto saves = AllSaves();
    const int clicks = TimesHeard("ClickButton");
    for (const char* chest : {"Shop/Silver", "Shop/Gold", "Shop/Dragon", "Shop/DragonTen"}) {
        Tap(chest);
        EXPECT_FALSE(IsShown("Chest"));
    }
    // A refused tap makes no click sound and leaves the saves exactly as they were.
    EXPECT_EQ(TimesHeard("ClickButton"), clicks);
    EXPECT_EQ(AllSaves(), saves);
}

TEST_F(ChestsTest, TheTenthGoldChestIsExcellentAndTheCountersOutlastARestart) {
    // Pays for ten Gold chests and one Dragon chest at 250 gems each.
    OpenShop(2750);
    EXPECT_EQ(SavedCounts(), (std::vector{10, 10, 50}));
    for (int left = 9; left >= 1; --left) {
        OpenOne("Gold");
        EXPECT_EQ(Number("Shop/GoldCount"), left);
    }
    EXPECT_EQ(OpenOne("Gold"), "Excellent1");
    OpenOne("Dragon");
    // Launches again on the saved counters, with just the gems rewritten.
    OpenShop(0);
    EXPECT_EQ(Text("Shop/GoldCount"), "Get <color=#8f478a>Excellent</color> equipment in 10 opens");
    // The single Dragon draw has lowered both its own counter, from 10 to 9, and the ten-draw
    // counter, from 50 to 49.
    EXPECT_EQ(Number("Shop/DragonCount"), 9);
    EXPECT_EQ(Text("Shop/DragonTenCount"), "Get <color=#b47125>Epic</color> equipment in 49 opens");
}

TEST_F(ChestsTest, SingleDragonDrawsMoveTheTenDrawCounter) {
    OpenShop(500, {10, 2, 2});
    OpenOne("Dragon");
    EXPECT_EQ(OpenOne("Dragon"), "Epic1");
    EXPECT_EQ(SavedCounts(), (std::vector{10, 10, 20}));

    OpenShop(250, {10, 1, 1});
    EXPECT_EQ(OpenOne("Dragon"), "Excellent1");
    EXPECT_EQ(SavedCounts(), (std::vector{10, 10, 20}));
}

TEST_F(ChestsTest, OddCounterFiles) {
    // A file with a single entry is accepted, and the absent counters start at 10 and 50. A Gold
    // counter of 12 lies above its full value of 10 and is treated as due, so the very next chest
    // is Excellent1.
    OpenShop(250, {12});
    EXPECT_EQ(OpenOne("Gold"), "Excellent1");
    EXPECT_EQ(SavedCounts(), (std::vector{10, 10, 50}));

    // Subtracting one from the lowest int would overflow, which is undefined for signed numbers,
    // so the draw must cope with such a counter without counting it down.
    const int lowest = std::numeric_limits<int>::min();
    OpenShop(250, {3, lowest, lowest});
    EXPECT_EQ(OpenOne("Dragon"), "Excellent1");

    // More entries than there are counters stop the start-up.
    ExpectFailedStartUp(kCountFile, R"({"_listGacha": [10, 10, 50, 7]})");
}

TEST_F(ChestsTest, ATenDrawIsGrantedWhenPaidAndThenShownInTurnAndInTheSummary) {
    OpenShop(2500);
    support::MissionSpy missions;
    const std::size_t before = SavedItems();
    // Missions count chests, not purchases, so a single ten-draw reports 10 for each but the gems.
    const std::map<MissionId, int> reports{{MissionId::GetEquipment, 10},
                                           {MissionId::SpendGems, 2500},
                                           {MissionId::OpenChest, 10},
                                           {MissionId::BuyAtStore, 10}};
    Tap("Shop/DragonTen");
    // All ten items and the payment are on disk before the first one is revealed.
    EXPECT_EQ(SavedItems(), before + 10);
    EXPECT_EQ(ReadJson(support::kProfileFile)["PlayerResource"]["Ruby"], 0);
    EXPECT_EQ(missions.counts, reports);
    // The loop walks over a copy, so the taps inside it may change the offer's own list.
    for (const ItemPtr& item : ItemList(Offer("DragonTen").listItemInformationGacha)) {
        EXPECT_FALSE(CanTap("Chest/Continue"));
        EXPECT_EQ(AwaitName(), std::string(Name(item->RankItem)) + " - " + item->NameItem);
        Tap("Chest/Continue");
    }
    EXPECT_FALSE(IsShown("Chest"));
    EXPECT_FALSE(CanTap("Reward/Close"));
    Wait(1.1);
    EXPECT_EQ(RewardDetailShop::Instance().Owner().Find("Grid").ChildCount(), 10);
    Tap("Reward/Close");
    // Closing the summary must neither grant the items nor report the missions a second time.
    EXPECT_EQ(SavedItems(), before + 10);
    EXPECT_EQ(missions.counts, reports);
}

TEST_F(ChestsTest, AKillDuringTheRevealLosesNothingAndSkipOrPauseGrantNothingMore) {
    // Pays for three ten-draws: one that is skipped, one cut off by a kill and one cut off by
    // quitting.
    OpenShop(7500);
    const std::size_t before = SavedItems();
    Tap("Shop/DragonTen");
    AwaitName();
    Pause();
    EXPECT_TRUE(IsShown("Chest"));
    Tap("Chest/Continue");
    AwaitName();
    Tap("Chest/Skip");
    Pause();
    Wait(1.1);
    Tap("Reward/Close");
    EXPECT_EQ(SavedItems(), before + 10);

    Tap("Shop/DragonTen");
    EXPECT_EQ(Text("Chest/Count"), "1 / 10");
    Wait(0.5);
    Kill();
    Reopen();
    // Two purchases have cost 5000 of 7500 gems and brought 20 items. The ten-draw counter has
    // gone from 50 to 30, so the kill lost nothing and repeated nothing.
    EXPECT_EQ(Number("Home/Gems"), 2500);
    EXPECT_EQ(SavedItems(), before + 20);
    EXPECT_EQ(SavedCounts(), (std::vector{10, 10, 30}));
    Tap("Shop/DragonTen");
    Quit();
    EXPECT_EQ(SavedItems(), before + 30);
    EXPECT_EQ(SavedCounts(), (std::vector{10, 10, 20}));
}

} // namespace
