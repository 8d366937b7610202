/*
 * Checks the popup that lists what the player has received. The popup is a singleton that outlives
 * its openings, so much of this is about what one opening may leave to the next. Tests open it,
 * add tiles through its many entry points, let time pass and read texts, grid height and scroll
 * offset. Other checks cover long merges, the blocked state and closing before everything has
 * arrived.
 */
#include "engine/widgets/ScrollView.h"
#include "game/profile/ItemFactory.h"
#include "game/widgets/RewardDetailShop.h"
#include "support/GameTest.h"

namespace {

using namespace game;

class RewardPopupTest : public support::GameTest {
protected:
    void SetUp() override { Launch(); }

    static RewardDetailShop& Popup() { return RewardDetailShop::Instance(); }
    // Shows the popup first, whereas Popup reaches it without opening it.
    static RewardDetailShop& Open() {
        Popup().Show();
        return Popup();
    }
    static ItemRewardProperty Card() {
        return ItemRewardProperty(*ItemFactory::Instance().InitItemInformation(0, RankItem::Normal));
    }
    static Object& Grid() { return Popup().Owner().Find("Grid"); }
    static ScrollView& Scroll() { return Popup().Owner().Find("Scroll").Require<ScrollView>(); }
};

TEST_F(RewardPopupTest, ResourceTilesReadTheirTextsByTheKey) {
    struct Case {
        void (RewardDetailShop::*operation)();
        float key;
        std::vector<std::string> texts;
    };
    // The operation looks its reward up by amountOfItem, so the same key 10 gives x10 for the
    // daily chest and x40 for the weekly one. A key that matches no pack, such as 2.49, adds no
    // tile.
    for (const auto& [operation, key, texts] :
         std::vector<Case>{{&RewardDetailShop::onBtnOpenContainerCoinExchange, 500, {"x120.000"}},
                           {&RewardDetailShop::onBtnOpenContainerCoinExchange, 75, {"x50000"}},
                           {&RewardDetailShop::onBtnOpenContainerGemExchange, 0.99F, {"x100"}},
                           {&RewardDetailShop::OnClaimChestDaily, 10, {"x10"}},
                           {&RewardDetailShop::OnClaimChestWeekly, 10, {"x40"}},
                           {&RewardDetailShop::OnClaimWeeklyMission, 0, {"x20"}},
                           {&RewardDetailShop::onOpenContainerStarterPack, 2.99F, {"x50.000", "x500"}},
                           {&RewardDetailShop::onOpenContainerStarterPack, 2.49F, {}}}) {
        SCOPED_TRACE(key);
        // The key has to be set before the operation runs, because the operation reads it from the
        // popup.
        Open().amountOfItem = key;
        (Popup().*operation)();
        Wait(0.3);
        // An exact count also catches tiles left over from the case before.
        ASSERT_EQ(Grid().ChildCount(), std::ssize(texts));
        for (std::size_t position = 0; position < texts.size(); ++position) {
            EXPECT_EQ(Text("Reward/Amount" + std::to_string(position)), texts[position]);
        }
        Tap("Reward/Close");
    }
}

TEST_F(RewardPopupTest, TilesPileUpAndScrollAndATapOnThemCloses) {
    Open().OnInitRewardItemMeditate({1234567, "icons/coin", "items/frame-1"});
    // Four tiles make a row, and the height is 185 for each row less 25, but at least 430. Eight
    // tiles need 345 and get 430; 13 need four rows, 4 * 185 - 25 = 715; 200 need fifty, 9225.
    for (const auto& [count, height] : {std::pair{8, 430}, {9, 530}, {13, 715}, {200, 9225}}) {
        while (Grid().ChildCount() < count) {
            Open().InitItemRewardObject(Card());
        }
        EXPECT_EQ(Grid().Size().y, height);
    }
    Wait(0.4);
    EXPECT_GT(Scroll().Offset(), 9225 - Scroll().Owner().Size().y) << "the newest tile is in view";
    Scroll().ScrollTo(0);
    EXPECT_EQ(Text("Reward/Amount0"), "x1234567");
    EXPECT_EQ(Text("Reward/Level1"), "1/10");

    // A drag over the tiles scrolls and leaves the popup open, while a tap at the same place
    // closes it.
    Drag({540, 1200}, {540, 700});
    EXPECT_GT(Scroll().Offset(), 300);
    Tap({540, 960});
    EXPECT_FALSE(IsShown("Reward"));

    Open().InitItemRewardObject(Card());
    Step();
    // One tile gives the least height again and the view is back at the top, so nothing of the 200
    // tiles remains.
    EXPECT_EQ(Grid().Size().y, 430);
    EXPECT_EQ(Scroll().Offset(), 0);
}

TEST_F(RewardPopupTest, TheCardsOfALongMergeAreInViewAsTheyArrive) {
    Open().RewardItemAfterMergeAll(std::vector(60, Card()));
    // The cards come one after another, so the view is sampled four times on the way. Each time
    // the middle of the newest card must lie inside the window.
    for (int look = 0; look < 4; ++look) {
        Wait(0.95);
        const Rect window = Scroll().Owner().ScreenRect();
        const float newest = Grid().Child(Grid().ChildCount() - 1).ScreenRect().Centre().y;
        EXPECT_GT(newest, window.min.y);
        EXPECT_LT(newest, window.max.y);
    }
}

TEST_F(RewardPopupTest, ATenDrawIsWhollyInViewAndCannotBeClosedWhileBlocked) {
    Open().SetBlocked(true);
    Popup().InitItemRewardNoLevel1();
    // The height is set for the whole draw before the first card is added.
    Popup().CalculateNewHeightContainReward(RewardDetailShop::kListItemRewardCount);
    for (int card = 0; card < RewardDetailShop::kListItemRewardCount; ++card) {
        Popup().InitItemRewardNoLevel(Card());
    }
    Wait(0.4);
    EXPECT_LE(Scroll().Content().Size().y, Scroll().Owner().Size().y);

    EXPECT_FALSE(CanTap("Reward/Close"));
    // A tap beside the tiles normally closes the popup, as the same tap does below once the block
    // is lifted.
    Tap({100, 100});
    EXPECT_TRUE(IsShown("Reward"));
    Popup().SetBlocked(false);
    Tap({100, 100});
    EXPECT_FALSE(IsShown("Reward"));
    EXPECT_EQ(Popup().Owner().Find("TenDraw").ChildCount(), 0);
}

TEST_F(RewardPopupTest, AnEarlyCloseLeavesNothingForTheNextOpening) {
    Object& elsewhere = Game().GetWorld().Root();
    // The refund tiles start under another parent and are handed to the popup. The references tell
    // whether they still exist.
    const std::vector<Ref<Object>> refund{elsewhere.AddChild("First"), elsewhere.AddChild("Second"),
                                          elsewhere.AddChild("Third")};
    Open().OnRefundAfterDownGrade(refund);
    Popup().RewardItemAfterMergeAll(std::vector(20, Card()));
    Wait(0.25);
    EXPECT_EQ(Text("Reward/Title"), "Refund");
    // The tiles are revealed in turn: after a quarter of a second the second is out and the third
    // is not.
    EXPECT_TRUE(refund[1]->IsShown());
    EXPECT_FALSE(refund[2]->IsShown());

    Tap("Reward/Close");
    // Closing destroys a refund tile even when its turn to be shown never came.
    EXPECT_FALSE(refund[2]);
    // Added while the popup is closed, this card must not turn up in the next opening.
    Popup().InitItemRewardNoLevel(Card());

    Popup().OnClaimDailyMission();
    // Long enough for the abandoned refund and merge to add more tiles if they were still running.
    Wait(1);
    EXPECT_EQ(Text("Reward/Title"), "Congratulation");
    EXPECT_EQ(Grid().ChildCount(), 1);
    EXPECT_EQ(Text("Reward/Amount0"), "x5");
}

} // namespace
