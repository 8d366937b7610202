/*
 * Checks the idle reward: a timer that grows while the game runs or is closed, and pays gold,
 * experience and items by level when claimed. Most tests write the timer file and the saves first,
 * then launch, open the popup and compare its labels with the profile and the file. The same file
 * counts the quick earnings left today, which pay five hours each and leave the timer alone.
 */
#include "game/economy/idle/IdleRates.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "game/startup/SQLiteDataBase.h"
#include "scene/Scene.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using namespace game;
using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* kFile = "meditate-data.json";

class MeditateTest : public GameTest {
protected:
    // Has to run while the game is closed, or the running timer would save over it. The count is
    // the number of quick earnings left.
    void WriteTimer(int hours, int minutes = 0, int seconds = 0, int count = 3) {
        WriteJson(kFile, {{"_hours", hours}, {"_minutes", minutes}, {"_seconds", seconds}, {"_count", count}});
    }
    int Saved(const char* key) const { return ReadJson(kFile).at(key); }

    void OpenQuick() {
        Tap("Home/Idle");
        Tap("Idle/Quick");
    }
    // The two spaces in the expected texts are the ones on either side of the colour tag, which
    // the plain text leaves out.
    std::string TimeOnOpening() {
        Tap("Home/Idle");
        return PlainText("Idle/Time");
    }
    std::vector<int> Amounts(const std::string& screen) const {
        std::vector<int> amounts;
        // Each amount has one character in front of its number, which has to go before the number
        // is parsed.
        for (const auto& [address, text] : Look().labels) {
            if (address.starts_with(screen + "/Amount")) {
                amounts.push_back(std::stoi(text.substr(1)));
            }
        }
        return amounts;
    }

    static float Gold() { return ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold); }
    /// The rows of the items of that rank, leaving out the stick that every hero starts with.
    static std::multiset<int> Items(RankItem rank) {
        // A multiset, because the same row can be won more than once and each copy has to be
        // counted.
        std::multiset<int> rows;
        for (const ItemPtr& item : PlayerProfile::Instance().ListItemInformation()) {
            if (item->RankItem == rank && item->IDInformation != kStickRow) {
                rows.insert(item->IDInformation);
            }
        }
        return rows;
    }
};

TEST_F(MeditateTest, AFirstLaunchStartsAtZeroWithNothingToClaim) {
    Launch();
    EXPECT_EQ(ReadJson(kFile), nlohmann::json({{"_hours", 0}, {"_minutes", 0}, {"_seconds", 0}, {"_count", 3}}));
    Wait(2.2);
    Tap("Home/Idle");
    EXPECT_EQ(Text("Idle/Time"), "AFK Time: <color=#355daa> 0h 0m 2s</color>");
    EXPECT_EQ(Text("Idle/GoldRate"), "52/h");
    EXPECT_EQ(Text("Idle/ExpRate"), "9/h");
    EXPECT_FALSE(CanTap("Idle/Claim"));
    EXPECT_FALSE(CanTap("Home/Bag"));
    Tap("Idle/Info");
    EXPECT_FALSE(CanTap("Idle/Quick"));
    Tap("IdleInfo/Close");
    Tap("Idle/Close");
    EXPECT_TRUE(CanTap("Home/Bag"));
}

TEST_F(MeditateTest, TimeAwayCountsButTimePausedDoesNot) {
    WriteTimer(1, 50, 30);
    Launch();
    // The first launch ended at 09:00:00, so 2h 20m 40s away are added to the saved 1h 50m 30s,
    // which makes 4h 11m 10s.
    Restart({.date = "2026-03-02 11:20:40"});
    EXPECT_EQ(TimeOnOpening(), "AFK Time:  4h 11m 10s");

    Pause(3 * 3600);
    EXPECT_EQ(Saved("_hours"), 4);
    EXPECT_EQ(PlainText("Idle/Time"), "AFK Time:  4h 11m 10s");
    Wait(2);
    // Losing the focus saves as a pause does, so the two seconds outlive the kill that follows.
    Game().Send({.kind = InputEvent::Kind::FocusLost});
    EXPECT_EQ(Saved("_seconds"), 12);
    Kill();
    Launch({.after = 1h});
    EXPECT_THAT(TimeOnOpening(), testing::HasSubstr(" 5h 11m"));
}

TEST_F(MeditateTest, TheRewardFollowsTheLevelAndTheWholeHours) {
    // The tiles are gold, experience and, if there are any, the number of items. Level 0 earns 52
    // gold an hour, so 5h 58m pay 5 * 52 = 260. Thirty hours at level 12 pay only for 24: 24 * 355
    // = 8520.
    struct Case {
        int level;
        int hours;
        std::vector<int> tiles;
        RankItem rank;
        std::multiset<int> items;
    };
    for (const Case& c : std::vector<Case>{{9, 4, {1096, 360}, RankItem::Normal, {}},
                                           {0, 5, {260, 45, 1}, RankItem::Normal, {0}},
                                           {10, 11, {3311, 1089, 1}, RankItem::Good, {0}},
                                           {20, 12, {6888, 2268, 2}, RankItem::Better, {0, 1}},
                                           {12, 30, {8520, 2808, 4}, RankItem::Good, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.level);
        // Fresh saves for every case, so the gold after the claim is the reward alone.
        WriteSave(kExpFile, ExpSave(c.level));
        WriteSave(kProfileFile, ProfileSave({}));
        WriteSave(kInventoryFile, InventorySave({}));
        WriteTimer(c.hours, 58);
        Launch();
        Tap("Home/Idle");
        EXPECT_EQ(Amounts("Idle"), c.tiles);
        const nlohmann::json expBefore = ReadJson(kExpFile);
        Tap("Idle/Claim");
        EXPECT_EQ(Gold(), c.tiles[0]);
        EXPECT_NE(ReadJson(kExpFile), expBefore);
        EXPECT_EQ(Items(c.rank), c.items);
        EXPECT_EQ(PlainText("Idle/Time"), "AFK Time:  0h 0m 0s");
        Wait(0.5);
        EXPECT_THAT(Amounts("Reward"), ElementsAre(c.tiles[0], c.tiles[1]));
        // Two tiles show the amounts, and each item adds one of its own.
        EXPECT_EQ(Find("Reward/Amount0").Parent()->Parent()->ChildCount(), 2 + c.items.size());
        Tap("Reward/Close");
        EXPECT_FALSE(CanTap("Idle/Claim"));
        Quit();
    }
}

TEST_F(MeditateTest, AKillAfterAClaimPaysNothingTwiceAndLosesNothing) {
    Launch();
    Restart({.after = 13h});
    Tap("Home/Idle");
    Tap("Idle/Claim");
    // The claim has to save the cleared timer, the gold and the items at once; otherwise the 13
    // hours would be paid again or lost.
    Kill();
    Launch();
    EXPECT_THAT(TimeOnOpening(), testing::HasSubstr(" 0h 0m"));
    EXPECT_FALSE(CanTap("Idle/Claim"));
    EXPECT_EQ(Gold(), 13 * 52);
    EXPECT_THAT(Items(RankItem::Normal), ElementsAre(0, 1));
}

TEST_F(MeditateTest, WildClocksAndSavesStayInBounds) {
    // A clock that went back gives no time away, and is no new day either.
    WriteTimer(1, 20);
    Launch({.date = "2046-03-02 09:00:00"});
    Wait(1);
    OpenQuick();
    Tap("Quick/Claim");
    Quit();
    Launch({.date = "2026-03-02 06:29:30"});
    EXPECT_THAT(TimeOnOpening(), testing::HasSubstr(" 1h 20m"));
    Wait(1);
    // The quick claim was made in 2046, so in 2026 the count stays at 2 instead of returning to 3.
    Tap("Idle/Quick");
    EXPECT_EQ(PlainText("Quick/Remaining"), "Remaining: 2");
    Quit();
    EXPECT_EQ(Saved("_hours"), 1);
    EXPECT_EQ(Saved("_minutes"), 20);

    // So is a time below zero that an earlier run saved.
    WriteTimer(-17518, -59, -59);
    Launch();
    EXPECT_THAT(TimeOnOpening(), testing::HasSubstr(" 0h 0m"));
    EXPECT_FALSE(CanTap("Idle/Claim"));
    Quit();
    EXPECT_EQ(Saved("_hours"), 0);
    EXPECT_EQ(Saved("_minutes"), 0);

    constexpr int kMost = std::numeric_limits<int>::max();
    WriteSave(kExpFile, ExpSave(0));
    // Adding time away to the largest int must not wrap round to a negative timer. The reward
    // still stops at 24 hours: 24 * 52 gold, 24 * 9 experience and 4 items.
    WriteTimer(kMost, kMost, kMost, -kMost - 1);
    Launch({.date = "9000-01-01 00:00:00"});
    EXPECT_EQ(TimeOnOpening(), "AFK Time: Max Time Reached");
    EXPECT_THAT(Amounts("Idle"), ElementsAre(24 * 52, 24 * 9, 4));
    Quit();
    EXPECT_EQ(Saved("_hours"), kMost);

    WriteTimer(2);
    // With no readable quit time the five hours away cannot be measured, so only the saved 2h
    // count.
    EditJson("preferences.json", [](nlohmann::json& preferences) { preferences["LastQuitTime"] = "yesterday"; });
    Launch({.after = 5h});
    EXPECT_EQ(TimeOnOpening(), "AFK Time:  2h 0m 0s");
}

TEST_F(MeditateTest, NothingLeavingEarlyInTheStartUpSavesOverTheTimer) {
    WriteTimer(6, 30);
    // With this scene Launch returns while the start-up is still running, which the assertion
    // below confirms. A pause or a lost focus at that point must not write over the saved 6h 30m.
    options.buildScene = [this](engine::World& world) { scene::BuildScene(world, {.tables = options.tables}); };
    Launch();
    ASSERT_EQ(SQLiteDataBase::Instance().State(), StartupState::Running);
    Pause(3600);
    Game().Send({.kind = InputEvent::Kind::FocusLost});
    WaitUntil([] { return SQLiteDataBase::Instance().State() != StartupState::Running; });
    EXPECT_EQ(SQLiteDataBase::Instance().State(), StartupState::Succeeded);
    EXPECT_EQ(Saved("_hours"), 6);
    EXPECT_EQ(Saved("_minutes"), 30);
    Quit();
    EXPECT_EQ(Saved("_hours"), 6);
    EXPECT_EQ(Saved("_minutes"), 30);
}

TEST_F(MeditateTest, AnUnreadableFileIsLeftAsItIs) {
    ExpectFailedStartUp(kFile, R"({"_hours": "many"})");
}

TEST_F(MeditateTest, QuickEarningPaysThreeTimesADay) {
    Launch();
    OpenQuick();
    for (const char* left : {"Remaining: 2", "Remaining: 1", "Remaining: 0"}) {
        EXPECT_FALSE(IsShown("Quick/Claim/UsedUp"));
        Tap("Quick/Claim");
        Tap("Reward/Close");
        EXPECT_EQ(PlainText("Quick/Remaining"), left);
    }
    EXPECT_TRUE(IsShown("Quick/Claim/UsedUp"));
    Wait(1);
    Tap("Quick/Claim");
    EXPECT_FALSE(IsShown("Reward/Close"));
    EXPECT_EQ(Gold(), 3 * 260);
    EXPECT_THAT(Items(RankItem::Normal), ElementsAre(0, 0, 0));
    const ItemList& items = PlayerProfile::Instance().ListItemInformation();
    // The set holds pointers, so equal sizes prove that the three like items are separate objects.
    EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size());

    Restart({.after = 1h});
    Wait(1);
    OpenQuick();
    EXPECT_EQ(PlainText("Quick/Remaining"), "Remaining: 0");

    Restart({.after = 24h});
    Wait(0.6);
    OpenQuick();
    EXPECT_EQ(PlainText("Quick/Remaining"), "Remaining: 3");
    EXPECT_FALSE(IsShown("Quick/Claim/UsedUp"));
}

TEST_F(MeditateTest, ANewDayCutShortStillGivesItsQuickEarnings) {
    Launch();
    Quit();
    WriteTimer(0, 0, 0, 0);
    Launch({.after = 24h});
    // The launch has already used up the new day, so the refilled count must be saved before the
    // kill; a second launch that day would not refill it.
    Kill();
    EXPECT_EQ(Saved("_count"), 3);
}

TEST_F(MeditateTest, EachClaimPaysItsOwnReward) {
    WriteSave(kExpFile, ExpSave(25));
    WriteTimer(13);
    Launch();
    OpenQuick();
    Tap("Quick/Claim");
    Tap("Reward/Close");
    // Level 25 earns 711 gold an hour: the quick claim pays 5 * 711 = 3555 and leaves the 13 hours
    // alone, which then pay 13 * 711 = 9243.
    EXPECT_EQ(Gold(), 3555);
    Tap("Quick/Cancel");
    Tap("Idle/Claim");
    Wait(0.5);
    EXPECT_THAT(Amounts("Reward"), ElementsAre(9243, 3042));
    EXPECT_EQ(Gold(), 3555 + 9243);
    EXPECT_THAT(Items(RankItem::Better), ElementsAre(0, 0, 1));
}

TEST_F(MeditateTest, QuickEarningAtTheLastLevelPaysThatLevelsAndReopensClean) {
    WriteSave(kExpFile, ExpSave(idle::kLevelCount - 1));
    Launch();
    OpenQuick();
    EXPECT_THAT(Amounts("Quick"), ElementsAre(5 * 2051, 5 * 450, 1));
    Pause();
    EXPECT_FALSE(IsShown("Quick/Claim"));
    Tap("Idle/Quick");
    // Three tiles, not six: reopening must clear those of the first opening.
    EXPECT_EQ(Amounts("Quick").size(), 3);
    // A tap inside the panel leaves it open; the one further down lands outside and closes it.
    Tap(Vec2(540, 960));
    EXPECT_TRUE(IsShown("Quick/Claim"));
    Tap(Vec2(540, 1700));
    EXPECT_FALSE(IsShown("Quick/Claim"));
}

} // namespace
