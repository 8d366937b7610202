/*
 * Plays the tutorial as a player would, by tapping whatever the spotlight lights, and checks that
 * it can be finished after restarts, lost saves, idling and random taps. Finish is the main loop:
 * it runs a test's own meddling, waits for the spotlight, taps it, and at the end expects every
 * lock to be open. Progress lives in a save that holds the current step, so tests enter at any
 * lesson by writing that save before the launch.
 */
#include "engine/Camera.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/TutorialGates.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ResourceManager.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <gmock/gmock.h>
#include <random>

namespace {

using namespace game;
using playtest::kTutorialSave;

class TutorialTest : public support::GameTest {
protected:
    // With no save the tutorial begins at step 0.
    void SetUp() override { RemoveSave(kTutorialSave); }

    static TutorialGates& Tutorial() { return TutorialGates::Instance(); }
    // indexStep runs one ahead of the number in the save: while the save says 3, indexStep is 4.
    static int CurrentStep() { return Tutorial().indexStep - 1; }
    static float Owned(TypeResource type) { return ResourceManager::Instance().GetQuantityResourceByType(type); }
    // Overwrites the saved step but leaves the profile as it is, so the two can be made to
    // disagree.
    void LaunchAt(int step) {
        WriteJson(kTutorialSave, {{"isCheck", false}, {"IsComplete", false}, {"CurrentStepTutorial", step}});
        Launch();
    }

    bool TapIfPossible(const std::string& address) {
        const bool isPossible = IsShown(address) && CanTap(address);
        if (isPossible) {
            Tap(address);
        }
        return isPossible;
    }

    /// Plays on until the spotlight is lit, and closes what asks to be closed on the way.
    std::string AwaitSpotlight() {
        // 2400 tries of 0.25 s give up after 600 s of game time.
        for (int tries = 0; tries < 2400; ++tries) {
            // Popups go first, even when the spotlight is already lit, since they would lie over
            // the target.
            if (IsShown("Reward/Close")) {
                TapIfPossible("Reward/Close");
            } else if (const auto target = Game().Spotlight()) {
                return *target;
            } else if (!TapIfPossible("Chest/Close")) {
                TapIfPossible("Chest/Skip");
            }
            Wait(0.25);
        }
        throw Error(fmt::format("the spotlight of step {} never came", CurrentStep()));
    }

    /// By position, as a player does: a tap by name would scroll the target into view.
    void TapSpotlight() { Tap(Find(AwaitSpotlight()).ScreenRect().Centre()); }

    /// `meddle` runs ahead of every tap.
    void Finish(const std::function<void()>& meddle = [] {}) {
        // There are 18 steps, so 40 taps leave room for repeats but stop a loop that leads
        // nowhere.
        for (int taps = 0; TutorialGates::IsRunning(); ++taps) {
            ASSERT_LT(taps, 40) << "trapped on step " << CurrentStep();
            meddle();
            // The meddling may itself finish the last lesson, after which no spotlight would come.
            if (TutorialGates::IsRunning()) {
                TapSpotlight();
            }
        }
        EXPECT_EQ(ReadJson(kTutorialSave)["IsComplete"], true);
        EXPECT_FALSE(Game().Spotlight());
        EXPECT_FALSE(Tutorial().stopSpawn);
        // A reward still open would cover the controls tested next.
        TapIfPossible("Reward/Close");
        for (const char* control :
             {"Nav/Shop", "Nav/Character", "Nav/Play", "Nav/Talent", "Home/Attack", "Home/Missions", "Home/Idle"}) {
            EXPECT_TRUE(CanTap(control)) << control;
        }
    }
};

TEST_F(TutorialTest, FollowingTheSpotlightTeachesEveryLesson) {
    Launch();
    EXPECT_EQ(ReadJson(kTutorialSave)["CurrentStepTutorial"], 0);
    EXPECT_FALSE(CanTap("Home/Left"));
    std::vector<std::string> targets;
    Finish([&] {
        AwaitSpotlight();
        // The target is read again after 1.5 s, so that a spotlight that moves in the meantime is
        // recorded where it settles.
        Wait(1.5);
        targets.push_back(AwaitSpotlight());
        EXPECT_EQ(ReadJson(kTutorialSave)["CurrentStepTutorial"], CurrentStep());
        const Rect speech = Find("Tutorial/Message").Parent()->Parent()->ScreenRect();
        const Rect hole = Find(targets.back()).ScreenRect();
        // The speech bubble must lie wholly above or wholly below the target; sharing any height
        // counts as covering it.
        EXPECT_TRUE(speech.max.y < hole.min.y || speech.min.y > hole.max.y) << targets.back();
    });
    // The position in this list is the step number: Home/Attack is step 3 and Item/Upgrade step 8.
    // The slot is matched by its prefix, so any slot will do.
    EXPECT_THAT(targets, testing::ElementsAre("Home/Right", "Home/Left", "Home/Auto", "Home/Attack", "Nav/Character",
                                              "Character/Item0", "Item/Equip", testing::StartsWith("Character/Slot"),
                                              "Item/Upgrade", "Item/Close", "Nav/Character", "Nav/Shop", "Shop/Silver",
                                              "Nav/Play", "Nav/Talent", "Books/Book0", "Book/Buy", "Nav/Talent"));
    EXPECT_EQ(Owned(TypeResource::Ruby), 0);
    EXPECT_EQ(PlayerProfile::Instance().GetAllUnEquipItem().size(), 2);

    Restart();
    EXPECT_FALSE(Game().Spotlight());
    EXPECT_TRUE(CanTap("Nav/WorldMap"));
}

// The parameter chooses how the game ends before each restart: true for Kill, false for Quit.
class TutorialRestartTest : public TutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(TutorialRestartTest, ItResumesOnEveryStep) {
    Launch();
    std::vector<int> steps;
    Finish([&] {
        AwaitSpotlight();
        // A restart can itself lead on, as when it has closed the popup that was to be closed.
        while (steps.empty() || CurrentStep() > steps.back()) {
            steps.push_back(CurrentStep());
            GetParam() ? Kill() : Quit();
            Restart();
            AwaitSpotlight();
        }
    });
    EXPECT_THAT(steps, testing::SizeIs(18));
    // The same balance as after a tutorial played without a break.
    EXPECT_EQ(Owned(TypeResource::Ruby), 0);
}

INSTANTIATE_TEST_SUITE_P(After, TutorialRestartTest, testing::Bool(),
                         [](const auto& each) { return each.param ? "AKill" : "AQuit"; });

TEST_F(TutorialTest, AnActionThatWasSavedWithoutItsStepIsNotAskedForAgain) {
    Launch();
    std::vector<int> repeated;
    Finish([&] {
        // These are the lessons that change the profile: the attack upgrade, equipping, the item
        // upgrade, the chest and the book.
        for (const int step : {3, 6, 8, 12, 16}) {
            AwaitSpotlight();
            if (CurrentStep() == step) {
                TapSpotlight();
                Kill();
                // Puts the old step back beside a profile in which the action is done, as if the
                // game had died between the two saves.
                LaunchAt(step);
                AwaitSpotlight();
                EXPECT_GT(CurrentStep(), step);
                repeated.push_back(step);
            }
        }
    });
    EXPECT_EQ(repeated.size(), 5);
}

TEST_F(TutorialTest, TheFirstGateWaitsForASlowPlayerAndPaysOnce) {
    Launch();
    // Nobody taps here; the gate must close by itself once the hero has earned enough.
    WaitUntil([] { return Tutorial().stopSpawn; }, 900);
    const float gold = Owned(TypeResource::Gold);
    EXPECT_GE(gold, 60);
    // Step 0 restarts before any lesson is done, step 3 just before the gold is spent. A second
    // payment of 60 would reach the bound below.
    for (const int step : {0, 3}) {
        while (CurrentStep() < step) {
            TapSpotlight();
        }
        Restart();
        Wait(5);
        EXPECT_TRUE(Tutorial().stopSpawn);
        EXPECT_LT(Owned(TypeResource::Gold), gold + 60);
    }
    EXPECT_EQ(AwaitSpotlight(), "Home/Attack");
}

TEST_F(TutorialTest, APlayerWithNoFindAndNoGemsIsLedPastWhatCannotBeDone) {
    // Starting at step 5 skips the find, so the lessons on Item0 and Item/Equip cannot be done and
    // the spotlight goes on to the slot of step 7.
    LaunchAt(5);
    ResourceManager::Instance().MinusResourceByType(TypeResource::Ruby, 60);
    Step();
    EXPECT_EQ(AwaitSpotlight(), "Character/Slot0");
    Finish();
}

TEST_F(TutorialTest, AChestOpenedBetweenLessonsPointsAtCollectAndLightsNoLockedControl) {
    // By step 14 the shop's lessons are over, so the shop is open while the next lesson is still
    // to come.
    LaunchAt(14);
    Tap("Nav/Shop");
    Tap("Shop/Silver");
    Wait(2);
    const Object& hand = Find("Chest/Close").Find("Hand");
    ASSERT_TRUE(hand.IsShown());
    const Rect drawn = hand.Child(0).ScreenRect();
    EXPECT_TRUE(drawn.min.y >= 0 && drawn.max.y <= kScreenSize.y) << "from " << drawn.min.y << " to " << drawn.max.y;
    Tap("Chest/Close");
    EXPECT_FALSE(Game().Spotlight());
    Finish();
}

TEST_F(TutorialTest, BetweenLessonsTheLocksHoldAndAnIdlePlayerIsShownAuto) {
    // He heals faster than he is hurt, so no death clears the field either.
    WriteSave(support::kProfileFile, support::ProfileSave({.healthLevel = 200, .regenLevel = 200}));
    // At step 4 only the lesson of Home/Attack has opened a control in this list.
    LaunchAt(4);
    EXPECT_TRUE(CanTap("Home/Attack"));
    for (const char* locked : {"Nav/Shop", "Nav/Character", "Nav/Play", "Nav/Talent", "Nav/WorldMap", "Home/Idle"}) {
        EXPECT_FALSE(CanTap(locked)) << locked;
    }
    Tap("Home/Auto");
    // One who fights by hand is left alone, and one who comes back to it loses a single tap.
    for (const double pause : {15, 15, 25}) {
        Tap("Home/Left");
        Wait(pause);
        EXPECT_EQ(Game().Spotlight().has_value(), pause > 20);
    }
    Tap(Find("Home/Left").ScreenRect().Centre());
    EXPECT_TRUE(CanTap("Home/Left"));

    Tap("Home/Bag");
    Wait(60);
    EXPECT_FALSE(PlayerStateMachine::Instance().IsAutomaticMode());
    EXPECT_EQ(AwaitSpotlight(), "Home/Auto");
    TapSpotlight();
    EXPECT_EQ(AwaitSpotlight(), "Nav/Character");
    EXPECT_TRUE(CanTap("Nav/Character"));
}

TEST_F(TutorialTest, AStepThatDoesNotExistFailsTheStartUp) {
    // Valid steps are 0 to 18. The last lesson is 17, and 18 stands for all of them done, so
    // launching there finishes without a tap.
    for (const int step : {-1, 19}) {
        ExpectFailedStartUp(kTutorialSave,
                            fmt::format(R"({{"isCheck":false,"IsComplete":false,"CurrentStepTutorial":{}}})", step));
    }
    LaunchAt(18);
    Finish();
}

class TutorialMischiefTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialMischiefTest, NothingThatAPlayerDoesTrapsThem) {
    // The seed fixes both the game and the pranks, so a failure can be repeated.
    std::mt19937 dice(GetParam());
    Launch({.seed = GetParam()});
    // Only the even seed, 2, plays without extra rubies; 1 and 3 can afford to buy out of turn.
    ResourceManager::Instance().AddResourceByType(TypeResource::Ruby, GetParam() % 2 == 0 ? 0 : 4000);
    Finish([&] {
        // At most 60 random taps, or 30 s, between lessons; it stops once the spotlight is lit.
        for (int prank = 0; prank < 60 && !Game().Spotlight(); ++prank) {
            const std::vector<std::string> controls = Look().controls;
            if (!controls.empty()) {
                TapIfPossible(controls[dice() % controls.size()]);
            }
            Wait(0.5);
        }
        const Vec2 centre = Find(AwaitSpotlight()).ScreenRect().Centre();
        // Scrolling and dragging try to move the lit target away. Finish looks up its place again
        // before it taps.
        Game().Send({.kind = InputEvent::Kind::Wheel, .position = centre, .wheelNotches = -9});
        Drag(centre, dice() % 2 == 0 ? Vec2(centre.x, 10) : Vec2(1070, 900));
        Wait(0.5);
    });
}

// The upper end is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMischiefTest, testing::Range(1, 4));

} // namespace
