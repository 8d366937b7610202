/*
 * Plays an hour of automatic battle from the Home screen and checks that what was seen on the
 * field agrees with the save file. GoldByWave turns the data tables into the price of one enemy
 * per wave. Onlooker is polled between short runs of frames: it stamps each new unit with the
 * price of the latest wave and adds that price to a debt when the unit dies. The mission spy's
 * wave count decides which price applies. Once spawning stops and the field has emptied, the saved
 * gold must equal the debt.
 */
#include "game/battle/Unit.h"
#include "game/battle/telegraphs/AttackArea.h"
#include "game/battle/telegraphs/SquareBackground.h"
#include "game/data/tables/BattleTables.h"
#include "support/Doors.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/Saves.h"

#include <gmock/gmock.h>
#include <set>

namespace game {
namespace {

/// The table's gold for one enemy of each wave, in the order of the map.
std::vector<float> GoldByWave() {
    const auto& tables = DataMapSpawnEnemyInitializer::Instance();
    std::vector<float> gold;
    for (const int level : tables.MapSpawnEnemyData.ListMapData.at(0)) {
        // The ids in these tables count from 1 and the lists from 0, hence the subtraction at each
        // hop: id 1 reads element 0.
        for (const int wave : tables.LevelSpawnEnemyData.ListLevelData.at(level - 1)) {
            const int enemy = tables.WaveSpawnEnemyData.ListWaveSpawnEnemyModelData.at(wave - 1).IDEnemy;
            const int reward = tables.EnemyInformationData.ListEnemyInformationModelData.at(enemy - 1).IndexReward;
            gold.push_back(tables.RewardEnemyData.ListRewardEnemyModelData.at(reward - 1).Gold);
        }
    }
    return gold;
}

/// Keeps the books of a battle from what can be seen on the field.
struct Onlooker {
    struct Sighting {
        Ref<Unit> unit;
        float gold;
        bool isDead = false;
    };

    /// A unit not seen before belongs to the latest wave.
    void Look(const Object& field, float goldOfLatestWave) {
        // This has to come first, because the last loop dereferences every unit that is still
        // listed.
        std::erase_if(sightings, [](const Sighting& sighting) { return !sighting.unit; });
        for (const Object* object : field.Children()) {
            Unit* unit = object->Get<Unit>();
            const auto isSame = [unit](const Sighting& sighting) { return sighting.unit.Get() == unit; };
            if (unit != nullptr && std::none_of(sightings.begin(), sightings.end(), isSame)) {
                kinds.emplace(unit->KindName());
                sightings.push_back({unit, goldOfLatestWave});
            }
        }
        for (Sighting& sighting : sightings) {
            const bool isDead = sighting.unit->CurrentHealth() <= 0;
            // The exchange stores the new state and yields the old one, so a death counts on the
            // look that first finds it. A hero back on his feet resets the flag, and his next
            // death counts again.
            if (!std::exchange(sighting.isDead, isDead) && isDead) {
                heroDeaths += sighting.unit->KindName() == "Hero" ? 1 : 0;
                goldOwed += sighting.gold;
            }
        }
    }

    std::vector<Sighting> sightings;
    std::set<std::string> kinds;
    int heroDeaths = 0;
    float goldOwed = 0;
};

using LongBattleTest = support::GameTest;

TEST_F(LongBattleTest, AnHourOfAutomaticPlayPaysEveryKillAndLeavesNothingBehind) {
    log::SetLevel(log::Level::Warning);
    WriteSave(support::kProfileFile, support::ProfileSave({.attackLevel = 60, .healthLevel = 40, .regenLevel = 10}));
    Launch();
    support::MissionSpy missions;
    support::TutorialSpy tutorial(false);
    const int& waves = missions.counts[MissionId::PassWaves];
    const std::vector<float> goldByWave = GoldByWave();
    const World& world = Game().GetWorld();
    const Object& field = *world.FindByTag("Player").Parent();
    Onlooker onlooker;
    const auto play = [&](int seconds) {
        // A unit that vanishes between two looks without being seen dead adds nothing to the debt,
        // so looks must be closer together than a unit takes to die.
        for (int look = 0; look < seconds * 5; ++look) {
            // Wave 1 reads index 0, and the remainder starts the prices over with the map. Before
            // the first wave the price is 0, and the hero is stamped with that.
            onlooker.Look(field, waves == 0 ? 0 : goldByWave[(waves - 1) % goldByWave.size()]);
            Step(12);
        }
    };

    Tap("Home/Auto");
    for (int minutes = 0; minutes < 60; minutes += 5) {
        const int wavesBefore = waves;
        play(300);
        ASSERT_GT(waves, wavesBefore) << "the battle stalled after " << minutes << " minutes";
    }
    tutorial.stopSpawn = true;
    play(180);

    EXPECT_THAT(onlooker.kinds, testing::UnorderedElementsAre("Hero", "Enemy", "ArrowEnemy", "MiniBoss", "Boss"));
    EXPECT_GT(onlooker.heroDeaths, 0);
    // More waves than prices means that the map has started over at least once.
    EXPECT_GT(waves, std::ssize(goldByWave));
    EXPECT_EQ(Look().units.size(), 1U);
    EXPECT_GT(Hero().health, 0);
    EXPECT_EQ(nullptr, world.Root().Search([](const Object& object) {
        const auto* tile = object.Get<SquareBackground>();
        return object.Get<AttackArea>() != nullptr || (tile != nullptr && tile->CanAttack());
    }));
    EXPECT_EQ(ReadJson(support::kProfileFile)["PlayerResource"]["Gold"], onlooker.goldOwed);
}

} // namespace
} // namespace game
