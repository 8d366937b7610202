/*
 * Drives timed dungeon runs through taps and game time, and checks the countdown, the covering
 * fade, the swap of scenery beneath it and the reward that follows. The fixture's helpers open a
 * dungeon screen or start a run, then read back what the world shows. A run counts down from 62 s
 * and ends in a fade of about 2 s, after which the reward comes into view. The tests' waits are
 * cut to those times, so a changed duration breaks several of them at once.
 */
#include "engine/drawing/SpriteView.h"
#include "engine/input/Pointer.h"
#include "game/profile/ResourceManager.h"
#include "support/EmptyField.h"

#include <cmath>

namespace {

using namespace game;
using Texts = std::vector<std::string>;

class DungeonsTest : public support::EmptyField {
protected:
    // Works from the home screen or from an open dungeon screen. The tab would close a world map
    // that is already open, so a caller must not stand there.
    void Open(int dungeon) {
        if (CanTap("Dungeon/Close")) {
            Tap("Dungeon/Close");
        } else {
            Tap("Nav/WorldMap");
        }
        // This button can be tapped only in the map view; with the list of dungeons already
        // showing, the step is skipped.
        if (CanTap("WorldMap/Dungeons")) {
            Tap("WorldMap/Dungeons");
        }
        Tap(fmt::format("WorldMap/Dungeon{}", dungeon));
    }

    void StartRun(int dungeon) {
        Open(dungeon);
        Tap("Dungeon/Start");
    }

    Object& Named(std::string_view name) const { return Game().GetWorld().Root().Find(name); }
    // A shown cover may still be clear: the fade into a dungeon starts opaque, but the one that
    // ends a run starts transparent and lets taps through.
    bool IsFading() const { return Named("DungeonFade").IsShown(); }
    /// How much of the screen the cover hides: 1 where nothing of what lies under it shows.
    float Cover() const { return IsFading() ? Named("DungeonFade").opacity : 0; }
    // Reads only the upper picture, so the result looks like "field/top"; SceneryIs compares all
    // three.
    std::string Scenery() const { return Named("Scenery").Child(0).Child(0).Require<SpriteView>().GetSprite().name; }
    static float Gold() { return ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Gold); }

    /// The sheet that all three of the battlefield's pictures are from.
    testing::AssertionResult SceneryIs(const std::string& sheet) const {
        int position = 0;
        for (const char* part : {"/top", "/middle", "/bottom"}) {
            if (Named("Scenery").Child(0).Child(position++).Require<SpriteView>().GetSprite() != Sprite(sheet + part)) {
                return testing::AssertionFailure() << "the scenery lacks " << sheet << part;
            }
        }
        return testing::AssertionSuccess();
    }

    // An empty result means that the screen shows no amount, as for dungeon 2, whose reward has
    // none.
    Texts Amounts(const std::string& screen) const {
        Texts amounts;
        for (const auto& [address, text] : Look().labels) {
            if (address.starts_with(screen + "/") && text.starts_with("x")) {
                amounts.push_back(text);
            }
        }
        return amounts;
    }
};

TEST_F(DungeonsTest, TheTwoViewsTakeTurnsAndBothOpenADungeon) {
    Tap("Nav/WorldMap");
    EXPECT_FALSE(CanTap("WorldMap/Map") || CanTap("WorldMap/Dungeon0"));
    Tap("WorldMap/Landmark1");
    EXPECT_EQ(Text("Dungeon/Name"), "Exp Dungeon");
    EXPECT_FALSE(CanTap("Nav/Shop"));

    Open(0);
    EXPECT_EQ(Text("Dungeon/Name"), "Coin Dungeon");
    EXPECT_EQ(Text("Dungeon/Description"), "Collect as much gold as possible");
    EXPECT_EQ(Text("Dungeon/Title"), "Trail hall - 1F");
    Tap("Dungeon/Close");
    // Closing a dungeon leads back to the list it was opened from, not to the map.
    EXPECT_FALSE(CanTap("WorldMap/Dungeons") || CanTap("WorldMap/Landmark0"));
    Tap("WorldMap/Map");
    EXPECT_TRUE(CanTap("WorldMap/Dungeons"));
}

TEST_F(DungeonsTest, ALockedFloorIsChosenForEveryDungeonAndPreviewedButCannotBeStarted) {
    Open(0);
    // The figures fit a growth of a quarter per floor: 2000 x 1.25 x 1.25 = 3125 gold on floor 2,
    // and 200 exp grows to 312.5, shown as 313.
    for (const auto& [floor, gold, exp] :
         {std::tuple{2, "x3125", "x313"}, {11, "x23283", "x2328"}, {19, "x138778", "x13878"}, {0, "x2000", "x200"}}) {
        const std::string card = fmt::format("Dungeon/Floor{}", floor);
        Tap(card);
        // The floor is tapped once, and each dungeon must then show it. Dungeon 0 comes last, so
        // the next card is tapped on the screen the test began with.
        for (const auto& [dungeon, preview] : {std::pair{1, Texts{exp}}, {2, Texts{}}, {0, Texts{gold}}}) {
            Open(dungeon);
            EXPECT_EQ(Amounts("Dungeon"), preview);
            EXPECT_EQ(Text("Dungeon/Title"), fmt::format("Trail hall - {}F", floor + 1));
            EXPECT_EQ(CanTap("Dungeon/Start"), floor == 0);
        }
        EXPECT_TRUE(Find(card).Find("Selected").IsShown());
        EXPECT_EQ(Find(card).Find("Lock").IsShown(), floor != 0);
        EXPECT_EQ(Find("Dungeon/Floor0").Find("Selected").IsShown(), floor == 0);
    }
}

TEST_F(DungeonsTest, ARunFadesCountsDownAndPaysForWhatWasStartedWhateverIsChosenMeanwhile) {
    const float gold = Gold();
    StartRun(0);
    EXPECT_EQ(Text("Home/DungeonTime"), "01:02");
    // The swap falls between 0.9 s and 1.9 s, while the cover needs until about 2.1 s to be gone.
    Wait(0.9);
    EXPECT_TRUE(SceneryIs("field"));
    Wait(1);
    EXPECT_TRUE(SceneryIs("dungeon-coin"));
    EXPECT_TRUE(IsFading());
    Wait(0.2);
    EXPECT_TRUE(CanTap("Home/Auto"));

    // The waits now add up to 61.5 s. Half a second is left and reads as 00:01, so the display
    // rounds up.
    Wait(59.4);
    EXPECT_EQ(Text("Home/DungeonTime"), "00:01");
    // Dungeon 1 and floor 19 are merely looked at; the run must still pay the 2000 gold of floor
    // 0.
    Open(1);
    Tap("Dungeon/Floor19");
    WaitUntil([&] { return IsFading(); }, 0.6);
    EXPECT_FALSE(IsShown("Home/DungeonTime"));
    Wait(0.9);
    // The pay is not handed out when the time is up, but later in the ending fade.
    EXPECT_EQ(Gold(), gold);
    Wait(0.2);
    EXPECT_TRUE(SceneryIs("field"));
    EXPECT_TRUE(Find("Reward").IsShown());
    WaitUntil([&] { return !IsFading(); }, 1);
    EXPECT_EQ(Amounts("Reward"), Texts{"x2000"});

    // Longer than a whole run, so one that started again by itself would show. The restart then
    // proves that the gold was saved, and paid once.
    Wait(70);
    EXPECT_FALSE(IsFading());
    Restart();
    EXPECT_EQ(Gold(), gold + 2000);
}

TEST_F(DungeonsTest, EveryChangeOfSceneryHappensUnderTheWholeCoverAndTheRewardComesOnlyAfterIt) {
    for (const int dungeon : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("dungeon {}", dungeon));
        // These two hold the state of the frame before. A swap must find the cover whole both then
        // and now, or one bare frame would slip through.
        std::string scenery = Scenery();
        float cover = Cover();
        int rewardFrames = 0;
        // Frame by frame, as a player sees them.
        const auto watch = [&](double seconds, bool isEntering) {
            for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
                const std::string shown = Scenery();
                if (shown != scenery) {
                    EXPECT_TRUE(cover >= 1 && Cover() >= 1) << "from " << scenery << " to " << shown;
                }
                EXPECT_FALSE(isEntering && shown == "field/top" && Cover() < 1)
                    << "the field shows bare, frame " << frame;
                if (Find("Reward").IsInView()) {
                    EXPECT_EQ(Cover(), 0) << "the reward comes over the cover";
                    ++rewardFrames;
                }
                scenery = shown;
                cover = Cover();
                Step();
            }
        };
        Open(dungeon);
        // Sent by hand in place of Tap, so that the watch begins straight after the release.
        Game().Press("Dungeon/Start");
        Game().Send({.kind = InputEvent::Kind::PointerUp, .position = Game().GetWorld().GetPointer().Position()});
        // That was the frame of the release, in which the run began.
        watch(2.5, true);
        constexpr std::array kSheets{"dungeon-coin", "dungeon-exp", "dungeon-gear"};
        EXPECT_EQ(scenery, fmt::format("{}/top", At(kSheets, dungeon)));
        // 61 s have passed, so the 4 s watched next hold the last second, the 2 s fade and about
        // one second of reward, some 60 frames.
        Wait(58.5);
        watch(4, false);
        EXPECT_EQ(scenery, "field/top");
        EXPECT_GT(rewardFrames, 30);
        Tap("Reward/Close");
    }
}

TEST_F(DungeonsTest, ASecondStartChangesTheDungeonButNotTheCountdown) {
    const float gold = Gold();
    StartRun(0);
    Wait(30);
    StartRun(1);
    Wait(3);
    EXPECT_TRUE(SceneryIs("dungeon-exp"));
    // The second start pays nothing for the run it replaces; the level rises only with the 200 exp
    // at the end.
    EXPECT_EQ(Text("Home/Level"), "Lv 1");
    // The popup comes once the cover has lifted, 2 s after the time is up.
    WaitUntilShown("Reward/Close", 31.5);
    EXPECT_EQ(Amounts("Reward"), Texts{"x200"});
    EXPECT_EQ(Text("Home/Level"), "Lv 2");
    EXPECT_EQ(Gold(), gold);
}

TEST_F(DungeonsTest, AStartDuringTheEndingFadeBeginsANewRunAndKeepsTheEarnedReward) {
    const float gold = Gold();
    StartRun(0);
    // Two seconds remain. The button is pressed before the time is up and let go after it, so the
    // release starts a new run instead of changing the old one.
    Wait(60);
    Open(2);
    Game().Press("Dungeon/Start");
    WaitUntil([&] { return IsFading(); });
    // The cover is still clear, so the release reaches the button.
    Game().Release();
    ASSERT_TRUE(IsShown("Home/DungeonTime"));
    Wait(3);
    EXPECT_EQ(Amounts("Reward"), Texts{"x2000"});
    EXPECT_TRUE(SceneryIs("dungeon-gear"));
    Tap("Reward/Close");
    EXPECT_FALSE(IsFading());

    // The new run has 59 s left after the 3 s above, and its ending fade takes 2 more.
    WaitUntilShown("Reward/Close", 61);
    EXPECT_EQ(Amounts("Reward"), Texts{});
    EXPECT_EQ(Gold(), gold + 2000);
}

TEST_F(DungeonsTest, AGameClosedDuringARunForgetsIt) {
    const float gold = Gold();
    StartRun(0);
    // Half a second into the ending fade the time is up but nothing is paid yet, so the restart
    // loses the reward too.
    Wait(62.5);
    Restart();
    Wait(3);
    EXPECT_TRUE(SceneryIs("field"));
    EXPECT_FALSE(IsShown("Home/DungeonTime") || IsFading());
    EXPECT_EQ(Gold(), gold);
}

} // namespace
