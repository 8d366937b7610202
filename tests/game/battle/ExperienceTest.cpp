/*
 * Grants experience to a running game and checks the level bar, the save, the item drops and the
 * mission counts that follow. A grant from an enemy and a quiet one both raise the level, but only
 * the first shows the effect, counts a defeated enemy and sets up a skill. The tests replace the
 * packaged level table with a simple curve before launching, so each expected bar can be worked
 * out by hand. Saved levels count from 0, shown ones from 1.
 */
#include "game/battle/hero/SkillVisual.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/PackagedTables.h"
#include "support/Saves.h"

namespace game {
namespace {

using support::ExpSave;
using support::kExpFile;

// Level 3 asks for 78, level 20 for 520 and level 50 for 1300. The closing semicolon lets tests
// append further statements.
const std::string kCurve =
    "UPDATE PlayerExpToLevelUp SET Exp = CASE Id WHEN 1 THEN 38 WHEN 2 THEN 53 ELSE 26 * Id END;";

class ExperienceTest : public support::GameTest {
protected:
    ExperienceTest() { options.tables = _tables.Edited(kCurve); }

    static void Grant(float exp) { SpawnEnemyManager::Instance().OnRewardExp(exp); }
    static void GrantQuietly(float exp) { SpawnEnemyManager::Instance().OnRewardExpMeditate(exp); }

    std::string Bar() const { return Text("Home/Level") + ": " + Text("Home/Exp"); }
    std::pair<int, int> Saved() const { return {ReadJson(kExpFile)["Level"], ReadJson(kExpFile)["Exp"]}; }
    nlohmann::json Items() const { return ReadJson(support::kInventoryFile)["List"]; }
    bool IsEffectShown() const { return Game().GetWorld().FindByTag("Player").Find("LevelUp").IsShown(); }

    /// Only the map's first level drops, and always the third item at the second rank.
    void LaunchOnADropLevel() {
        // Starts again from the curve, as this replaces the tables set in the constructor. Enemy
        // attack is 0 so that the hero comes to no harm during the waits.
        options.tables = _tables.Edited(kCurve + "DELETE FROM ItemDrop; INSERT INTO ItemDrop VALUES (1, 0, 3, 4, 2), "
                                                 "(2, 0, 5, 6, 1); UPDATE EnemyAbility SET Attack = 0");
        Launch();
    }

    support::PackagedTables _tables;
};

TEST_F(ExperienceTest, AGrantRaisesOneLevelAtMostAndTheExcessCarriesOver) {
    Launch();
    support::MissionSpy missions;
    EXPECT_EQ(Saved(), std::pair(0, 0));
    Grant(37.5F);
    EXPECT_EQ(Bar(), "Lv 1: 37.5 / 38");
    EXPECT_FALSE(IsEffectShown());
    Grant(0.5F);
    EXPECT_EQ(Bar(), "Lv 2: 0 / 53");
    Grant(200.5F);
    // 200.5 - 53 leaves 147.5. That is more than the 78 of level 3, yet the level stays until
    // another grant comes.
    EXPECT_EQ(Bar(), "Lv 3: 147.5 / 78");
    // The save holds whole experience, so the half point shown on the bar is not in it.
    EXPECT_EQ(Saved(), std::pair(2, 147));
    EXPECT_EQ(missions.counts[MissionId::DefeatEnemies], 3);
    Wait(2);
    EXPECT_TRUE(IsEffectShown());
    Wait(0.2);
    EXPECT_FALSE(IsEffectShown());
}

TEST_F(ExperienceTest, AQuietGrantIsAlwaysSavedAndShowsAndCountsNothing) {
    Launch();
    support::MissionSpy missions;
    GrantQuietly(10);
    EXPECT_EQ(Saved(), std::pair(0, 10));
    GrantQuietly(30);
    // 10 + 30 - 38 leaves 2.
    EXPECT_EQ(Saved(), std::pair(1, 2));
    EXPECT_EQ(Bar(), "Lv 2: 2 / 53");
    EXPECT_FALSE(IsEffectShown());
    EXPECT_TRUE(missions.counts.empty());
}

TEST_F(ExperienceTest, ASkillEarnedQuietlyWaitsForTheNextLevelFromAnEnemy) {
    WriteSave(kExpFile, ExpSave(1));
    Launch();
    const auto& skill = Game().GetWorld().Root().Find("Skill0").Require<SkillVisual>();
    // Exactly the 53 of level 2, so the quiet grant reaches level 3, where the skill is due. The
    // next enemy grant does not complete a level and must not set it up; the 77 after it does.
    GrantQuietly(53);
    Grant(1);
    EXPECT_EQ(Bar(), "Lv 3: 1 / 78");
    EXPECT_FALSE(skill.IsSkillInit());
    Grant(77);
    EXPECT_TRUE(skill.IsSkillInit());
}

TEST_F(ExperienceTest, ExperienceBetweenLevelsSurvivesAKillAndAQuit) {
    Launch();
    Grant(5);
    Kill();
    Restart();
    Grant(7);
    Restart();
    EXPECT_EQ(Bar(), "Lv 1: 12 / 38");
}

TEST_F(ExperienceTest, ALevelUpDropsTheItemOfTheMapLevelBeingPlayed) {
    LaunchOnADropLevel();
    const std::size_t before = Items().size();
    Grant(38);
    EXPECT_EQ(Items().size(), before) << "no level is being played while the first one opens";

    Wait(2);
    support::MissionSpy missions;
    Grant(53);
    GrantQuietly(78);
    // Both the loud and the quiet level-up drop an item. An assertion, because the loop below
    // reads the first two positions.
    ASSERT_EQ(Items().size(), before + 2);
    for (const int position : {0, 1}) {
        // Ids count from 0 here, so 2 is the third item.
        EXPECT_EQ(Items()[position]["IdInformation"], 2);
        EXPECT_EQ(Items()[position]["Rank"], 2);
    }
    EXPECT_EQ(missions.counts[MissionId::GetEquipment], 2);
    Wait(0.5);
    Tap("Reward/Close");
}

TEST_F(ExperienceTest, TheLastLevelKeepsAFullBarAndGivesNothingMore) {
    WriteSave(kExpFile, ExpSave(49, 3));
    LaunchOnADropLevel();
    Wait(2);
    const std::size_t before = Items().size();
    Grant(1e6F);
    GrantQuietly(1e6F);
    // The last level shows a full bar whatever the save holds, here 3.
    EXPECT_EQ(Bar(), "Lv 50: 1300 / 1300");
    EXPECT_EQ(Saved().first, 49);
    EXPECT_FALSE(IsEffectShown());
    EXPECT_EQ(Items().size(), before);
}

TEST_F(ExperienceTest, ALevelBeyondTheTableIsRefusedAndKept) {
    options.tables = _tables.Edited(kCurve + "DELETE FROM PlayerExpToLevelUp WHERE Id > 20");
    // With 20 rows left, saved levels 0 to 19 are valid, so 20 is the first one refused.
    for (const int level : {20, 5000}) {
        ExpectFailedStartUp(kExpFile, ExpSave(level, 3));
        EXPECT_TRUE(Logged("beyond the 20 levels of table PlayerExpToLevelUp in KT9.db", log::Level::Error));
    }
    WriteSave(kExpFile, ExpSave(19, 3));
    Launch();
    EXPECT_EQ(Bar(), "Lv 20: 520 / 520");
}

TEST_F(ExperienceTest, AnImpossibleSaveFailsTheStartAndNoBattleBegins) {
    for (const std::string& save : {ExpSave(-1), ExpSave(3, -1)}) {
        ExpectFailedStartUp(kExpFile, save);
    }
    // No good save has been written since the failed starts, so three seconds on the field must
    // still be empty.
    Launch();
    Wait(3);
    EXPECT_TRUE(Units("Enemy").empty());
}

} // namespace
} // namespace game
