/*
 * Plays the shop's starter packs and gem packs through named controls, then compares the popups,
 * the resources held and the save files. A purchase pays out and is saved on the tap; closing the
 * purchase popup brings up the reward popup, so the tests close the two in that order. Which
 * starter packs are already bought comes from startpack-item.json at launch, so tests that need a
 * given state write that file before OpenShop. The carousel's position is read back through Page,
 * whose answer also covers the sold-out state.
 */
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

namespace {

using namespace game;
using namespace support;

class ShopPacksTest : public GameTest {
protected:
    // Launches the game each time, so a second call within a test begins a new run on the saves
    // the previous run left.
    void OpenShop() {
        Launch();
        Tap("Nav/Shop");
    }
    // Looks for the first of the six packs whose parent page is active. If none is, the loop runs
    // out and the result is 6, which the sold-out test relies on.
    int Page() const {
        int page = 0;
        while (page < 6 && !Find(Pack(page)).Parent()->IsActive()) {
            ++page;
        }
        return page;
    }
    // Turns to the pack's page by its dot before tapping the pack. It therefore needs the dot to
    // be shown, which is not so when a single pack is left.
    void Buy(int pack) {
        Tap("Shop/Page" + std::to_string(pack));
        Tap(Pack(pack));
    }
    // Negative travel asks for the next page, positive for the previous one. The extra step gives
    // the carousel a frame to react before the page is read.
    void Swipe(Vec2 from, float travel) {
        Drag(from, from + Vec2(travel, 0));
        Step();
    }
    static std::string Pack(int index) { return "Shop/Pack" + std::to_string(index); }
    static float Owned(TypeResource type) { return ResourceManager::Instance().GetQuantityResourceByType(type); }
    static const ItemList& Items() { return PlayerProfile::Instance().ListItemInformation(); }
};

TEST_F(ShopPacksTest, GemPacksPayAtOnceAndThePopupsShowWhat) {
    // The first pack appears again at the end to prove that a gem pack, unlike a starter pack, can
    // be bought repeatedly. That makes seven purchases for the final mission count.
    const std::vector<std::tuple<const char*, float, const char*>> packs = {
        {"Shop/Gems0", 100, "x100"},    {"Shop/Gems1", 550, "x550"},      {"Shop/Gems2", 1300, "x1.300"},
        {"Shop/Gems3", 3300, "x3.300"}, {"Shop/Gems4", 12500, "x12.500"}, {"Shop/Gems5", 50000, "x50.000"},
        {"Shop/Gems0", 100, "x100"}};
    OpenShop();
    MissionSpy missions;
    for (const auto& [control, gems, tile] : packs) {
        const float before = Owned(TypeResource::Ruby);
        const int bought = missions.counts[MissionId::BuyAtStore];
        Tap(control);
        EXPECT_EQ(Text("Purchase/Title"), "Purchase Completed");
        EXPECT_EQ(Owned(TypeResource::Ruby), before + gems);
        // Read while the popup is still open: the gems must be on disk before the player closes
        // anything.
        EXPECT_EQ(ReadJson(kProfileFile)["PlayerResource"]["Ruby"], before + gems);
        EXPECT_EQ(missions.counts[MissionId::BuyAtStore], bought + 1);
        Tap("Purchase/Close");
        EXPECT_EQ(Text("Reward/Amount0"), tile);
        Tap("Reward/Close");
        Wait(3);
        // After the reward has closed and three seconds have passed, the balance must still be the
        // same, so showing the reward does not pay a second time.
        EXPECT_EQ(Owned(TypeResource::Ruby), before + gems);
    }
    EXPECT_EQ(missions.counts[MissionId::BuyAtStore], 7);
}

TEST_F(ShopPacksTest, AStarterPackIsGrantedWhenBoughtShownOnCloseAndGoneAtTheNextStart) {
    OpenShop();
    Buy(3);
    // All of it is saved while the popup is still open.
    EXPECT_EQ(Owned(TypeResource::Gold), 70000);
    // A new profile holds 60 gems and the pack adds 700.
    EXPECT_EQ(Owned(TypeResource::Ruby), 760);
    EXPECT_EQ(ReadJson(kProfileFile)["PlayerResource"]["Gold"], 70000);
    EXPECT_EQ(ReadJson(kInventoryFile)["List"].size(), 2);
    EXPECT_EQ(Items().front()->RankItem, RankItem::Epic1);
    // The tolerance accepts any row from 15 to 19 for the item, while its rank must match exactly.
    EXPECT_NEAR(Items().front()->IDInformation, 17, 2);
    // Lets the carousel turn away under the open popup. The reward shown afterwards must still be
    // that of pack 3, not of the page now in view.
    WaitUntil([this] { return Page() != 3; });
    Tap("Purchase/Close");
    EXPECT_EQ(Owned(TypeResource::Gold), 70000);
    Wait(0.3);
    EXPECT_EQ(Text("Reward/Amount0"), "x70.000");
    EXPECT_EQ(Text("Reward/Amount1"), "x700");
    // The amount sits inside a tile and the tile inside the list, hence two parents up. Tiles
    // arrive one after another: two after 0.3 seconds, and the third by 0.5.
    const Object& tiles = *Find("Reward/Amount0").Parent()->Parent();
    EXPECT_EQ(tiles.ChildCount(), 2);
    Wait(0.2);
    EXPECT_EQ(tiles.ChildCount(), 3);
    Tap("Reward/Close");
    // For the rest of this run, the pack keeps its place with the bought look.
    Tap("Shop/Page3");
    EXPECT_TRUE(IsShown("Shop/PackSold"));
    EXPECT_FALSE(CanTap(Pack(3)));

    OpenShop();
    EXPECT_FALSE(IsShown("Shop/Page3"));
    // Five pages remain, so twelve steps go round the ring more than twice and would land on page
    // 3 if it were still there.
    for (int page = 0; page < 12; ++page) {
        EXPECT_NE(Page(), 3);
        Tap("Shop/Next");
    }
    Buy(2);
    Tap("Purchase/Close");
    Tap("Reward/Close");
    Wait(1);
    EXPECT_EQ(Owned(TypeResource::Gold), 70000 + 60000);
    EXPECT_EQ(Owned(TypeResource::Ruby), 760 + 600);
    EXPECT_EQ(Items().size(), 3);
}

// Interrupts purchases at their popup by a kill, a pause and a quit. Gems run 60 + 400 + 100 = 560
// after the two kills, then 560 + 500 + 100 = 1160 at the end; a lost or repeated payout would
// break either sum.
TEST_F(ShopPacksTest, AKillWithThePopupOpenLosesNothingAndAPauseLeavesItOpen) {
    OpenShop();
    Buy(0);
    Kill();
    OpenShop();
    Tap("Shop/Gems0");
    Kill();
    OpenShop();
    EXPECT_EQ(Owned(TypeResource::Gold), 40000);
    EXPECT_EQ(Owned(TypeResource::Ruby), 60 + 400 + 100);
    EXPECT_EQ(Items().size(), 2);
    EXPECT_FALSE(IsShown("Shop/Page0"));

    Buy(1);
    Pause();
    EXPECT_TRUE(CanTap("Purchase/Close"));
    Tap("Purchase/Close");
    Tap("Reward/Close");
    Tap("Shop/Gems0");
    Quit();
    OpenShop();
    EXPECT_EQ(Owned(TypeResource::Gold), 40000 + 50000);
    EXPECT_EQ(Owned(TypeResource::Ruby), 560 + 500 + 100);
    EXPECT_EQ(Items().size(), 3);
}

// The file needs one flag for each of the six packs; one flag is too few and seven are too many.
TEST_F(ShopPacksTest, TheWrongNumberOfFlagsFailsTheStart) {
    ExpectFailedStartUp("startpack-item.json", R"({"_startPack": [true]})");
    ExpectFailedStartUp("startpack-item.json", R"({"_startPack": [true, true, true, true, true, true, true]})");
}

TEST_F(ShopPacksTest, TheCarouselWrapsAndWaitsFiveSecondsAfterAnyChange) {
    OpenShop();
    Wait(4.5);
    EXPECT_EQ(Page(), 0);
    Wait(2.5);
    EXPECT_EQ(Page(), 1);
    // Two steps back from page 1 pass page 0 and wrap to page 5. The taps must restart the timer:
    // the last automatic turn came at about 5 seconds, so without a restart the next would fall at
    // 10, inside this wait that ends at about 11.5.
    Tap("Shop/Previous");
    Tap("Shop/Previous");
    Wait(4.5);
    EXPECT_EQ(Page(), 5);
    Wait(0.6);
    EXPECT_EQ(Page(), 0);
    Tap("Shop/Next");
    EXPECT_EQ(Page(), 1);
}

TEST_F(ShopPacksTest, OnlyALongSwipeOnTheVisibleCarouselTurnsItAndNoneBuys) {
    OpenShop();
    // Every drag in the first half starts on the buy button, so a swipe mistaken for a tap would
    // open the purchase popup.
    const Vec2 buy(830, Find(Pack(0)).ScreenRect().Centre().y);
    Swipe(buy, -50);
    EXPECT_EQ(Page(), 0);
    Swipe(buy, -51);
    EXPECT_EQ(Page(), 1);
    Swipe(buy, 51);
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(IsShown("Purchase/Close"));

    // Three long swipes that must do nothing: one 400 units off the carousel, one under an open
    // offer, one after the shop tab is tapped again. Three forward turns could not wrap back to
    // page 0, so a single check at the end covers them all.
    Swipe(buy + Vec2(0, 400), -300);
    Tap("Shop/Offer0");
    Swipe(buy, -300);
    Tap("Offer/Close");
    Tap("Nav/Shop");
    Swipe(buy, -300);
    EXPECT_EQ(Page(), 0);
}

TEST_F(ShopPacksTest, TheCarouselStepsOverPacksBoughtInEarlierRuns) {
    // Packs 0, 2 and 5 are bought, which leaves the ring 1, 3, 4 and back to 1.
    WriteSave("startpack-item.json", R"({"_startPack": [true, false, true, false, false, true]})");
    OpenShop();
    EXPECT_EQ(Page(), 1);
    for (const int bought : {0, 2, 5}) {
        EXPECT_FALSE(IsShown("Shop/Page" + std::to_string(bought)));
    }
    const auto x = [this](int dot) { return Find("Shop/Page" + std::to_string(dot)).ScreenRect().Centre().x; };
    // Dot 3 must lie midway between dots 1 and 4, so the hidden dots leave no gaps in the row.
    EXPECT_NEAR(x(1) + x(4), 2 * x(3), 1);

    Wait(5.5);
    EXPECT_EQ(Page(), 3);
    Wait(5);
    EXPECT_EQ(Page(), 4);
    Wait(5);
    EXPECT_EQ(Page(), 1);
    const Vec2 buy(830, Find(Pack(1)).ScreenRect().Centre().y);
    // The moves form one chain: each expected page depends on the move before it. A swipe of 50
    // stays on page 4, where 51 would turn.
    const std::vector<std::pair<std::function<void()>, int>> moves = {
        {[this] { Tap("Shop/Previous"); }, 4}, {[this] { Tap("Shop/Next"); }, 1},  {[this] { Tap("Shop/Next"); }, 3},
        {[&] { Swipe(buy, -51); }, 4},         {[&] { Swipe(buy, -51); }, 1},      {[&] { Swipe(buy, 51); }, 4},
        {[&] { Swipe(buy, 50); }, 4},          {[this] { Tap("Shop/Page1"); }, 1}, {[this] { Wait(3.9); }, 1},
    };
    for (const auto& [move, page] : moves) {
        move();
        EXPECT_EQ(Page(), page);
    }
    // 3.9 + 1.2 = 5.1 seconds since the dot was tapped, just past the five-second limit.
    Wait(1.2);
    EXPECT_EQ(Page(), 3);
}

TEST_F(ShopPacksTest, WithEveryPackBoughtTheCarouselShowsThatTheyAreSoldOut) {
    // Leaves pack 4 alone: with nowhere to turn, the arrows and the dot are hidden and the timer
    // changes nothing.
    WriteSave("startpack-item.json", R"({"_startPack": [true, true, true, true, false, true]})");
    OpenShop();
    EXPECT_EQ(Page(), 4);
    EXPECT_FALSE(IsShown("Shop/Next"));
    EXPECT_FALSE(IsShown("Shop/Page4"));
    Wait(6);
    EXPECT_EQ(Page(), 4);
    Tap(Pack(4));
    Tap("Purchase/Close");
    Tap("Reward/Close");
    // In the run of the purchase the last pack keeps its page; the sold-out panel replaces it at
    // the next start.
    EXPECT_FALSE(IsShown("Shop/SoldOut"));

    OpenShop();
    EXPECT_EQ(Page(), 6);
    EXPECT_TRUE(IsShown("Shop/SoldOut"));
    EXPECT_EQ(Text("Shop/SoldOutTitle"), "Sold Out");
    for (const char* control : {"Shop/Next", "Shop/Previous", "Shop/Page0"}) {
        EXPECT_FALSE(IsShown(control)) << control;
    }
    const Vec2 middle = Find("Shop/SoldOut").ScreenRect().Centre();
    // Neither swipes nor the timer may bring back a page once no pack is left.
    Swipe(middle, -300);
    Swipe(middle, 300);
    Wait(6);
    EXPECT_EQ(Page(), 6);
    EXPECT_TRUE(IsShown("Shop/SoldOut"));
}

} // namespace
