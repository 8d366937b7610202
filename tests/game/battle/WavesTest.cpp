/*
 * Checks when and where waves of enemies appear, using game tables altered by SQL so that the
 * timing stands out. LaunchWith edits the packaged tables and starts the game on them; the tests
 * then step until a count or a label changes and compare game times. Waves without enemies pass by
 * themselves, which lets a test run through a whole map quickly. Spies for the tutorial and the
 * missions record unlocks, held attempts and passed waves.
 */
#include "engine/widgets/Slider.h"
#include "game/battle/waves/SpawnEnemyManager.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/PackagedTables.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

class WavesTest : public support::GameTest {
protected:
    void LaunchWith(const std::string& sql) {
        // The edited tables must be in the options before Launch, since the game starts from those
        // options.
        options.tables = _tables.Edited(sql);
        Launch();
    }
    double Now() const { return Game().GetWorld().Time(); }
    std::size_t Soldiers() const { return Units("Enemy").size(); }
    float BarValue() const { return Find("Home/MapBar").Find("Bar").Require<Slider>().Value(); }

    static constexpr const char* kEmptyWaves = "UPDATE WaveSpawnEnemy SET NumberEnemy = 0, ConditionNextWave = 0;";

private:
    support::PackagedTables _tables;
};

TEST_F(WavesTest, AWaveComesOneByOneOnACircleThatAvoidsTheEdgesOfTheField) {
    LaunchWith("UPDATE WaveSpawnEnemy SET NumberEnemy = 4 WHERE Id = 1; UPDATE EnemyAbility SET Hp = 36 WHERE Id = 1");
    Game().GetWorld().FindByTag("Player").SetWorldPosition({0, 0});
    double due = Now() + 1.5;
    std::size_t count = 0;
    for (const float degrees : {0.F, 140.F, 160.F, 180.F}) {
        ++count;
        WaitUntil([&] { return Soldiers() == count; });
        EXPECT_NEAR(Now(), due, 0.04);
        // Taken anew from each arrival, so that the rounding to whole frames does not add up over
        // the wave.
        due = Now() + 0.2;
        const playtest::UnitView enemy = Units("Enemy").back();
        // The circle has a radius of 1.5 around the hero, who stands at the origin: 140 degrees
        // gives about (-1.149, 0.964).
        EXPECT_NEAR(enemy.x, 1.5F * std::cos(degrees * kRadiansPerDegree), 0.001);
        EXPECT_NEAR(enemy.y, 1.5F * std::sin(degrees * kRadiansPerDegree), 0.001);
        EXPECT_EQ(enemy.health, 36);
    }
}

TEST_F(WavesTest, OnlyATimerWaveLetsTheNextJoinIn) {
    // Wave 1 gets condition 1, the timer, and the others get 7, which keeps the next wave waiting
    // while enemies are standing.
    LaunchWith("UPDATE WaveSpawnEnemy SET NumberEnemy = 1, ConditionNextWave = iif(Id = 1, 1, 7)");
    WaitUntil([&] { return Soldiers() == 1; });
    const double first = Now();
    WaitUntil([&] { return Soldiers() == 2; });
    EXPECT_NEAR(Now() - first, 2, 0.001);
    Wait(4);
    EXPECT_EQ(Soldiers(), 2U);

    // Those cleared away pay their experience but no gold, and the next wave comes at once.
    SpawnEnemyManager::Instance().ClearAllEnemy();
    EXPECT_EQ(Soldiers(), 0U);
    Step();
    EXPECT_EQ(Soldiers(), 1U);
    EXPECT_EQ(Text("Home/Exp"), "4 / 38");
    Wait(3);
    EXPECT_EQ(Number("Home/Gold"), 0);
}

TEST_F(WavesTest, ALevelsLastTimerWaveAlsoTimesTheNextLevelsFirst) {
    LaunchWith("UPDATE WaveSpawnEnemy SET NumberEnemy = 0, ConditionNextWave = (Id = 5)");
    support::MissionSpy missions;
    WaitUntil([&] { return missions.counts[MissionId::PassWaves] == 5; });
    const double last = Now();
    WaitUntil([&] { return missions.counts[MissionId::PassWaves] == 6; });
    // The 2-second timer counts twice, around the 1.5 seconds that pass before a level's first
    // wave.
    EXPECT_NEAR(Now() - last, 2 + 1.5 + 2, 0.02);
}

TEST_F(WavesTest, EveryLevelIsAnnouncedAndTheMapStartsOverAfterTheLast) {
    LaunchWith(kEmptyWaves);
    const support::TutorialSpy tutorial(false);
    Wait(1);
    EXPECT_EQ(Text("Home/MapLevels"), "20");
    EXPECT_EQ(Text("Home/LevelNotice"), "Level 1 Enemy is Coming!");
    for (int turn = 1; turn <= 21; ++turn) {
        // Turn 19 gives level 20, turn 20 level 1 and turn 21 level 2, so the loop runs past the
        // restart of the map.
        const int level = turn % 20 + 1;
        WaitUntil([&] { return Number("Home/MapLevel") == level; }, 3);
        const char* foe = level == 13 ? "Mini Boss" : level == 19 ? "Boss" : "Enemy";
        EXPECT_EQ(Text("Home/LevelNotice"), fmt::format("Level {} {} is Coming!", level, foe));
        // The bar reaches 0.9 at level 18 and stays there for levels 19 and 20.
        EXPECT_FLOAT_EQ(BarValue(), std::min(static_cast<float>(level) / 20, 0.9F));
        // The unlock is due at turn 6, on reaching level 7.
        EXPECT_EQ(tutorial.unlocked.empty(), turn < 6);
    }
    EXPECT_THAT(tutorial.unlocked, ElementsAre(Lock::WorldMap));
    EXPECT_EQ(tutorial.numberWaveCount, 0);
}

TEST_F(WavesTest, TheTutorialHoldsFourAttemptsBackAndLosesNoWave) {
    LaunchWith(kEmptyWaves);
    support::TutorialSpy tutorial(true);
    support::MissionSpy missions;
    int gates = 0;
    for (const int attempt : {6, 16, 26, 36}) {
        WaitUntil([&] { return tutorial.stopSpawn; });
        Wait(3);
        EXPECT_EQ(tutorial.masks, ++gates);
        EXPECT_EQ(tutorial.numberWaveCount, attempt);
        // An attempt that is held back counts as an attempt but passes no wave: at the second
        // gate, 16 attempts less 2 gates make 14 waves.
        EXPECT_EQ(missions.counts[MissionId::PassWaves], attempt - gates);
        EXPECT_EQ(Number("Home/Gold"), 60);
        tutorial.stopSpawn = false;
    }
    EXPECT_THAT(tutorial.unlocked, ElementsAre(Lock::AbilityCards, Lock::Character, Lock::Shop, Lock::Talent));
    EXPECT_EQ(Number("Home/MapLevel"), 6);
}

} // namespace
} // namespace game
