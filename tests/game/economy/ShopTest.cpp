/*
 * Checks the shop's daily free gems, its gem-for-gold bundles and the scroll offset that the
 * tutorial sets. The tests tap controls by name and read balances off the home screen, and they
 * move the clock through the occasion passed at launch. Saves are written before OpenShop, because
 * the launch is what reads them.
 */
#include "engine/Object.h"
#include "game/economy/ShopManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

namespace {

using namespace game;
using namespace support;
using namespace std::chrono_literals;

constexpr const char* kGemsFile = "daily-gems-reward.json";

class ShopTest : public GameTest {
protected:
    // The default occasion is a plain launch; one such as {.after = 1h} starts the game that much
    // later.
    void OpenShop(const Occasion& occasion = {}) {
        Launch(occasion);
        Tap("Nav/Shop");
    }
    bool SeesNotice(const std::string& name) const { return Find("ShopNotice/" + name).IsInView(); }
};

TEST_F(ShopTest, TheFreeGemsComeOnceADay) {
    OpenShop();
    Tap("Shop/FreeGems");
    EXPECT_EQ(Text("Reward/Amount0"), "x50");
    // 60 gems from the new profile plus the gift of 50.
    EXPECT_EQ(Number("Home/Gems"), 110);
    EXPECT_FALSE(SeesNotice("Daily"));
    Tap("Reward/Close");
    EXPECT_FALSE(CanTap("Shop/FreeGems"));
    EXPECT_TRUE(IsShown("Shop/FreeGemsClaimed"));
    Kill();

    OpenShop({.after = 1h});
    EXPECT_TRUE(IsShown("Shop/FreeGemsClaimed"));
    // A tap on a claimed gift must answer with the notice, open no reward and leave the balance
    // alone.
    Tap("Shop/FreeGems");
    EXPECT_TRUE(SeesNotice("Daily"));
    EXPECT_FALSE(CanTap("Reward/Close"));
    EXPECT_EQ(Number("Home/Gems"), 110);

    // The reset must outlast a launch on which nothing is claimed.
    Restart({.after = 24h});
    OpenShop();
    EXPECT_FALSE(IsShown("Shop/FreeGemsClaimed"));
    Tap("Shop/FreeGems");
    EXPECT_EQ(Number("Home/Gems"), 160);
}

// The text breaks off before the value, so it is not valid JSON. The start must fail instead of
// taking the gift as unclaimed.
TEST_F(ShopTest, ADamagedClaimFileFailsTheStart) {
    Launch();
    Quit();
    ExpectFailedStartUp(kGemsFile, R"({"isCheck": )");
}

TEST_F(ShopTest, EachBundleTradesItsGemsForItsGoldDownToTheLastGem) {
    // Exactly the sum of the three prices, 500 + 50 + 150, so the last trade also proves that
    // spending down to zero is allowed.
    WriteSave(kProfileFile, ProfileSave({.gems = 700}));
    OpenShop();
    MissionSpy missions;
    // The gems and gold fields are the balances after the trade, not the amounts traded, so the
    // rows must run in this order: 700 - 500 = 200, then 150, then 0.
    const struct {
        const char* card;
        const char* price;
        const char* amount;
        const char* tile;
        double gems;
        double gold;
    } trades[] = {
        {"Shop/Coins2", "500", "x120000", "x120.000", 200, 120000},
        {"Shop/Coins0", "50", "x10000", "x10.000", 150, 130000},
        {"Shop/Coins1", "150", "x30000", "x30.000", 0, 160000},
    };
    for (const auto& trade : trades) {
        SCOPED_TRACE(trade.card);
        Tap(trade.card);
        EXPECT_EQ(Text("Exchange/Confirm/Caption"), trade.price);
        EXPECT_EQ(Text("Exchange/Amount"), trade.amount);
        Tap("Exchange/Confirm");
        EXPECT_EQ(Text("Reward/Amount0"), trade.tile);
        EXPECT_EQ(Number("Home/Gems"), trade.gems);
        EXPECT_EQ(Number("Home/Gold"), trade.gold);
        Tap("Reward/Close");
        EXPECT_FALSE(CanTap("Exchange/Confirm"));
    }
    // One mission counts the gems spent, the other counts the purchases.
    EXPECT_EQ(missions.counts[MissionId::SpendGems], 700);
    EXPECT_EQ(missions.counts[MissionId::BuyAtStore], 3);
}

TEST_F(ShopTest, NothingIsTradedWithoutTheGemsOrTheConfirmation) {
    // One gem short of the 150 bundle, yet enough for the 50 one, so the same profile tests both
    // the refusal and the cancelled confirmation.
    WriteSave(kProfileFile, ProfileSave({.gems = 149}));
    OpenShop();
    Tap("Shop/Coins1");
    EXPECT_TRUE(SeesNotice("Gems"));
    EXPECT_FALSE(CanTap("Exchange/Confirm"));

    Tap("Shop/Coins0");
    // The open confirmation must block the card and the tabs beneath it.
    EXPECT_FALSE(CanTap("Shop/Coins0"));
    EXPECT_FALSE(CanTap("Nav/Talent"));
    Tap("Exchange/Close");
    EXPECT_TRUE(CanTap("Shop/Coins0"));
    EXPECT_EQ(Number("Home/Gems"), 149);
    EXPECT_EQ(Number("Home/Gold"), 0);
}

TEST_F(ShopTest, TheTutorialsOffsetLastsUntilTheShopIsOpened) {
    OpenShop();
    // Measured in a run without the offset, to serve as the reference for the second run.
    const float top = Find("Shop/FreeGems").ScreenRect().Centre().y;
    Restart();
    ShopManager::Instance().SetPositionForContentInTutorial();
    // The offset is set before the shop is opened and has to survive these frames.
    Wait(0.2);
    Tap("Nav/Shop");
    EXPECT_NEAR(Find("Shop/FreeGems").ScreenRect().Centre().y, top - 1200, 0.5);
}

} // namespace
