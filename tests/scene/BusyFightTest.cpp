#include "engine/Camera.h"
#include "support/GameTest.h"
#include "support/PackagedTables.h"
#include "support/Saves.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

namespace {

using engine::Rect;

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).IsEmpty();
}

/// A swarm of swordsmen and archers with a mini-boss and the boss among them, all at once and slow to die.
constexpr const char* kBusyWaves = R"(
    UPDATE WaveSpawnEnemy SET IDEnemy = 3, NumberEnemy = 8, ConditionNextWave = 1 WHERE Id = 1;
    UPDATE WaveSpawnEnemy SET IDEnemy = 12, NumberEnemy = 4, ConditionNextWave = 1 WHERE Id = 2;
    UPDATE WaveSpawnEnemy SET IDEnemy = 16, NumberEnemy = 1, ConditionNextWave = 1 WHERE Id = 3;
    UPDATE WaveSpawnEnemy SET IDEnemy = 17, NumberEnemy = 1, ConditionNextWave = 1 WHERE Id = 4;
    UPDATE WaveSpawnEnemy SET IDEnemy = 4, NumberEnemy = 8, ConditionNextWave = 1 WHERE Id > 4;
    UPDATE EnemyAbility SET Hp = Hp * 20;)";

using BusyFightTest = support::GameTest;

// What a player watches most: every number that can be read stands on its own and in full view, nothing of the
// interface hides the hero or those who fight him, at the middle of the field or at either of its edges, and the
// leaders' health is in the interface while they are on the field.
TEST_F(BusyFightTest, NumbersStayApartAndNoControlHidesTheFight) {
    engine::log::SetLevel(engine::log::Level::Warning);
    support::PackagedTables tables;
    options.tables = tables.Edited(kBusyWaves);
    WriteSave(support::kProfileFile, support::ProfileSave({.attackLevel = 24, .healthLevel = 120, .regenLevel = 96}));
    WriteSave(support::kExpFile, support::ExpSave(18));
    Launch();
    Tap("Home/Auto");

    const Rect screen{{0, 0}, engine::kScreenSize};
    int frames = 0;
    int crowdedFrames = 0;
    int numbersSeen = 0;
    std::set<std::string> kinds;
    std::set<int> edges;
    std::vector<std::string> faults;
    for (int look = 0; look < 600; ++look) {
        // Swordsmen drive him about on their own; these put him at each of the field's edges in the thick of it.
        if ((look >= 150 && look < 200) || (look >= 350 && look < 400)) {
            engine::Object& player = Game().GetWorld().FindByTag("Player");
            player.SetWorldPosition({look < 300 ? -7.2F : 7.2F, player.WorldPosition().y});
        }
        for (const char* skill : {"Home/Skill0", "Home/Skill1", "Home/Skill2"}) {
            if (look % 20 == 0 && CanTap(skill)) {
                Tap(skill);
            }
        }
        Step(6);
        const playtest::View view = Look();
        ++frames;
        const playtest::UnitView hero = Hero();
        if (std::abs(hero.x) >= 7) {
            edges.insert(hero.x < 0 ? -1 : 1);
        }
        std::vector<Rect> fight{hero.box};
        for (const playtest::UnitView& unit : view.units) {
            kinds.insert(unit.kind);
            const bool leads = unit.kind == "Boss" || unit.kind == "MiniBoss";
            if (leads && unit.health > 0 && !view.labels.contains("Home/" + unit.kind + "Title") &&
                faults.size() < 10) {
                faults.push_back(fmt::format("at {:.1f} s the health of the {} is not shown", view.time, unit.kind));
            }
            // Those that leap in, out of sight or across the field are not fighting.
            const bool isAway = unit.state == "ShowUp" || unit.state == "Run" || unit.state == "Blink";
            if (unit.kind != "Hero" && unit.health > 0 && !isAway && std::abs(unit.x - hero.x) < 1.5F &&
                std::abs(unit.y - hero.y) < 0.6F) {
                fight.push_back(unit.box);
            }
        }
        for (const auto& [control, rect] : view.rects) {
            for (const Rect& box : fight) {
                if (Overlap(rect, box) && faults.size() < 10) {
                    faults.push_back(fmt::format("at {:.1f} s {} covers a figure", view.time, control));
                }
            }
        }
        bool isCrowded = false;
        numbersSeen += static_cast<int>(view.numbers.size());
        for (std::size_t one = 0; one < view.numbers.size(); ++one) {
            const Rect& box = view.numbers[one].box;
            if (box.Intersection(screen) != box && faults.size() < 10) {
                faults.push_back(fmt::format("at {:.1f} s '{}' leaves the screen", view.time, view.numbers[one].text));
            }
            for (std::size_t other = one + 1; other < view.numbers.size(); ++other) {
                isCrowded = isCrowded || Overlap(box, view.numbers[other].box);
            }
        }
        crowdedFrames += isCrowded ? 1 : 0;
    }

    EXPECT_TRUE(kinds.contains("Boss") && kinds.contains("MiniBoss") && kinds.contains("ArrowEnemy"));
    EXPECT_EQ(edges.size(), 2U);
    EXPECT_GT(numbersSeen, 2000);
    EXPECT_LE(crowdedFrames * 100, frames) << crowdedFrames << " of " << frames << " frames with numbers overlapping";
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

} // namespace
