/*
 * Checks the daily and weekly mission lists from the report to the paid reward. A report raises
 * the counts in both files, a finished mission can be claimed for gems, and the number of claimed
 * missions opens the chests. Most tests report directly, then work the popup and compare its
 * texts, the gems and the files. Each test begins with a launched game, so one that edits a file
 * has to quit first.
 */
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"

#include <climits>

namespace {

using game::MissionId;
using game::ReportMission;
using nlohmann::json;

constexpr const char* kDaily = "mission-daily.json";
constexpr const char* kWeekly = "mission-weekly.json";

// Returns a reference into the document, so a test can change the rows in place. The two lists are
// stored under different keys.
json& Rows(json& file) {
    return file[file.contains("_listMissionItemJson") ? "_listMissionItemJson" : "_listDailyMissionItemJson"]
               ["_listItemJson"];
}

class MissionsTest : public support::GameTest {
protected:
    void SetUp() override { Launch(); }

    void Open(const std::string& tab) {
        Tap("Home/Missions");
        Tap("Missions/" + tab);
        Wait(0.3);
    }

    static void Complete(int missions) {
        // 5000 is past the targets, so one report each finishes the missions with ids below the
        // given number in both lists.
        for (int id = 0; id < missions; ++id) {
            ReportMission(5000, static_cast<MissionId>(id));
        }
    }

    /// Taps the control and closes the reward popup, which must show what was paid.
    int Claim(const std::string& control) {
        // The gain in gems is the result; 0 means that nothing was paid, and then no popup may
        // open.
        const double before = Number("Home/Gems");
        Tap("Missions/" + control);
        const auto paid = static_cast<int>(Number("Home/Gems") - before);
        EXPECT_EQ(IsShown("Reward"), paid > 0);
        if (paid > 0) {
            Wait(0.4);
            EXPECT_NE(Find("Reward").Search([paid](const engine::Object& object) {
                const auto* label = object.Get<engine::Label>();
                return label != nullptr && label->Text() == "x" + std::to_string(paid);
            }),
                      nullptr);
            Tap("Reward/Close");
        }
        return paid;
    }

    int SavedCount(const char* name, MissionId id) const {
        json file = ReadJson(name);
        for (const json& row : Rows(file)) {
            if (row["_id"] == id) {
                return row["_count"];
            }
        }
        // No such mission, which sets it apart from a count of 0.
        return -1;
    }

    bool HasRedDot() const { return IsShown("Home/Missions/RedDot"); }
};

TEST_F(MissionsTest, AReportCountsInBothListsUnlessTheTutorialRuns) {
    ReportMission(7, MissionId::SpendGems);
    EXPECT_EQ(TimesLogged("into mission 7"), 1);
    {
        // The tutorial runs only within these braces, so the 1 reported here is lost and the count
        // stays at 7.
        const support::TutorialSpy tutorial(true);
        ReportMission(1, MissionId::SpendGems);
    }
    Open("Daily");
    EXPECT_EQ(Text("Missions/Progress3"), "7/100");
    EXPECT_FALSE(HasRedDot());
    Tap("Missions/Weekly");
    EXPECT_EQ(Text("Missions/Progress3"), "7/500");
    EXPECT_EQ(SavedCount(kDaily, MissionId::SpendGems), 7);
    EXPECT_EQ(SavedCount(kWeekly, MissionId::SpendGems), 7);
}

TEST_F(MissionsTest, TheBattleCountsButQuittingDefeatsNobody) {
    WaitUntil([&] { return SavedCount(kDaily, MissionId::PassWaves) > 0; });
    Tap("Home/Auto");
    WaitUntil([&] { return SavedCount(kWeekly, MissionId::DefeatEnemies) > 0; });
    const std::string before = ReadSave(kDaily);
    // The enemies on the field go with the quit, and none may be counted as defeated.
    Restart();
    EXPECT_EQ(ReadSave(kDaily), before);
}

TEST_F(MissionsTest, AFinishedMissionRisesToTheTopAndSinksOnceClaimed) {
    ReportMission(2500, MissionId::SpendGems);
    // The mission is already past its daily target of 100, so this report adds nothing there. The
    // 2500 before it counted in full, though the popup shows no more than 100/100.
    ReportMission(1, MissionId::SpendGems);
    EXPECT_EQ(SavedCount(kDaily, MissionId::SpendGems), 2500);
    EXPECT_TRUE(HasRedDot());
    Open("Daily");
    EXPECT_EQ(Text("Missions/Name0"), "Use 100 gems");
    EXPECT_EQ(Text("Missions/Progress0"), "100/100");
    EXPECT_FALSE(IsShown("Missions/Go0"));
    EXPECT_EQ(Claim("Claim0"), 5);
    Tap("Missions/Close");
    EXPECT_FALSE(HasRedDot());

    Kill();
    Restart();
    EXPECT_TRUE(HasRedDot()) << "the weekly one is still to claim";
    Open("Daily");
    EXPECT_EQ(Text("Missions/Name10"), "Use 100 gems");
    EXPECT_TRUE(IsShown("Missions/Done10"));
    EXPECT_FALSE(IsShown("Missions/Claim10") || IsShown("Missions/Claim0"));
    Tap("Missions/Weekly");
    EXPECT_EQ(Claim("Claim0"), 20);
}

TEST_F(MissionsTest, AChestPaysOnceByTheCountAtItsClaim) {
    Complete(9);
    for (const auto& [tab, low, middle, top] : {std::tuple("Daily", 5, 10, 20), std::tuple("Weekly", 20, 40, 60)}) {
        SCOPED_TRACE(tab);
        Open(tab);
        const auto claimMissions = [&](int count) {
            for (int claimed = 0; claimed < count; ++claimed) {
                // The top row each time: a claimed mission sinks and the next finished one takes
                // its place.
                Claim("Claim0");
            }
        };
        claimMissions(2);
        EXPECT_EQ(Claim("Chest0"), 0);
        claimMissions(1);
        EXPECT_EQ(Claim("Chest0"), low);
        EXPECT_EQ(Claim("Chest0"), 0);
        claimMissions(5);
        // Holding the chest only shows its reward; letting go must neither pay nor leave the
        // details open.
        Game().Press("Missions/Chest2");
        EXPECT_EQ(Number("Missions/Chest2/Reward"), top);
        Game().Release();
        EXPECT_FALSE(IsShown("Missions/Chest2/Details") || IsShown("Reward"));
        EXPECT_EQ(Claim("Chest1"), middle);
        claimMissions(1);

        Restart();
        Open(tab);
        EXPECT_EQ(Claim("Chest1"), 0);
        EXPECT_EQ(Claim("Chest2"), top);
        Tap("Missions/Close");
    }
}

TEST_F(MissionsTest, TheFirstChestPaysMoreWhenItIsClaimedLate) {
    Complete(7);
    Open("Daily");
    for (int claimed = 0; claimed < 7; ++claimed) {
        Claim("Claim0");
    }
    // With seven missions claimed the first chest pays 10, as much as the middle one, rather than
    // the 5 it pays at three.
    EXPECT_EQ(Claim("Chest0"), 10);
}

TEST_F(MissionsTest, GoClosesThePopupAndOpensTheMissionsTab) {
    // An empty screen name means that none of the three panels may open.
    for (const auto& [go, screen] : {std::pair("Go4", ""), {"Go0", "Stats"}, {"Go1", "Shop"}, {"Go9", "Character"}}) {
        Restart();
        Open("Weekly");
        Tap(std::string("Missions/") + go);
        Wait(0.5);
        EXPECT_FALSE(IsShown("Missions"));
        for (const std::string_view panel : {"Stats", "Shop", "Character"}) {
            EXPECT_EQ(IsShown(panel), panel == screen) << go << ' ' << panel;
        }
    }
}

TEST_F(MissionsTest, EachListStartsOverWithItsOwnPeriod) {
    // 2026 has 53 weeks, and its last runs to Sunday 2027-01-03.
    const struct {
        const char* date;
        int daily;
        int weekly;
        int quickEarnings;
    } launches[] = {{"2026-12-30 09:00:00", 0, 0, 3}, {"2026-12-30 23:59:00", 1, 1, 0},
                    {"2026-12-31 00:01:00", 0, 2, 3}, {"2026-12-20 09:00:00", 1, 3, 0},
                    {"2027-01-03 23:00:00", 0, 4, 3}, {"2027-01-04 00:01:00", 0, 0, 3}};
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.date);
        Quit();
        // Emptied before each launch, so a 3 afterwards can only come from a new day.
        EditJson("meditate-data.json", [](json& timer) { timer["_count"] = 0; });
        Launch({.date = launch.date});
        Wait(0.6);
        EXPECT_EQ(SavedCount(kDaily, MissionId::SpendGems), launch.daily);
        EXPECT_EQ(SavedCount(kWeekly, MissionId::SpendGems), launch.weekly);
        EXPECT_EQ(ReadJson("meditate-data.json")["_count"], launch.quickEarnings);
        ReportMission(1, MissionId::SpendGems);
    }
}

TEST_F(MissionsTest, TheCountdownsRunToMidnightAndToMonday) {
    Restart({.date = "2026-03-08 22:30:14"});
    Open("Daily");
    EXPECT_EQ(Text("Missions/Time"), "Time remaining 1 hours 29 minutes 45 seconds");
    Wait(1);
    EXPECT_EQ(Text("Missions/Time"), "Time remaining 1 hours 29 minutes 44 seconds");
    Tap("Missions/Weekly");
    EXPECT_EQ(Text("Missions/Time"), "Time remaining 1 hours 29 minutes ");
    // 5390 seconds lead just past midnight into Monday. The popup stays open meanwhile and has to
    // turn to the next week by itself.
    Pause(90 * 60 - 10);
    Step();
    EXPECT_EQ(Text("Missions/Time"), "Time remaining 6 days 23 hours 59 minutes ");
}

TEST_F(MissionsTest, ASavedListKeepsItsOwnNamesAndTargets) {
    Quit();
    EditJson(kDaily, [](json& file) {
        // One below the largest int, so adding 50 must stop at INT_MAX instead of overflowing;
        // that also reaches the target and lifts the mission to the top.
        Rows(file)[3].update({{"_name", "Spend it all"}, {"_count", INT_MAX - 1}, {"_target", INT_MAX}});
    });
    Restart();
    ReportMission(50, MissionId::SpendGems);
    Open("Daily");
    EXPECT_EQ(Text("Missions/Name0"), "Spend it all");
    EXPECT_EQ(SavedCount(kDaily, MissionId::SpendGems), INT_MAX);
}

TEST_F(MissionsTest, AnImpossibleFileFailsTheStartUp) {
    Quit();
    const json sound = ReadJson(kWeekly);
    // The ids run from 0 to 10, once each, so 11 is out of range and a second 1 is a duplicate.
    // With eleven missions, 12 on the progress bar is more than can be claimed.
    void (*const damages[])(json&) = {
        [](json& file) { Rows(file).erase(0); },
        [](json& file) { Rows(file).push_back(json(Rows(file)[0])); },
        [](json& file) { Rows(file)[0]["_id"] = 11; },
        [](json& file) { Rows(file)[0]["_id"] = 1; },
        [](json& file) { Rows(file)[0]["_state"] = 3; },
        [](json& file) { Rows(file)[0]["_count"] = -1; },
        [](json& file) { file["_listMissionChestJson"]["_listChestJson"].erase(0); },
        [](json& file) { file["_listMissionChestJson"]["_listChestJson"][0]["_target"] = 0; },
        [](json& file) { file["_missionProgressBar"]["_count"] = 12; },
    };
    for (const auto damage : damages) {
        // Each damage starts from its own copy, so the faults do not add up.
        json file = sound;
        damage(file);
        ExpectFailedStartUp(kWeekly, file.dump());
    }
}

} // namespace
