#include "support/BusyFight.h"

#include "engine/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <optional>
#include <set>

namespace {

using engine::Rect;

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).IsEmpty();
}

using BusyFightTest = support::BusyFight;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// The share of a box that the others cover, counted on a grid of points.
float CoveredShare(const Rect& box, const std::vector<Rect>& covers) {
    constexpr int kSteps = 24;
    int covered = 0;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            const engine::Vec2 point =
                box.min + box.Size() * engine::Vec2((column + 0.5F) / kSteps, (row + 0.5F) / kSteps);
            covered +=
                std::ranges::any_of(covers, [point](const Rect& cover) { return cover.Contains(point); }) ? 1 : 0;
        }
    }
    return static_cast<float>(covered) / (kSteps * kSteps);
}

/// Where the hero is held for a while, to bring the fight to each edge and to the nearest and furthest rows.
struct Stand {
    int from;
    float x;
    std::optional<float> y;
};
constexpr int kStandLooks = 60;
const std::array kStands{
    Stand{150, -7.2F, {}},   Stand{300, 7.2F, {}}, Stand{450, 0, -0.9F},    Stand{550, -7.2F, -0.9F},
    Stand{650, 7.2F, -0.9F}, Stand{750, 0, 1.0F},  Stand{850, -7.2F, 1.0F}, Stand{950, 7.2F, 1.0F},
};
constexpr int kLooks = 1100;

// What a player watches most: every number and bar that can be read stands on its own and in full view, the hero is
// drawn over those who crowd him, nothing of the interface hides him or those who fight him, wherever they stand, and
// the leaders' health is in the interface while they are on the field.
TEST_F(BusyFightTest, NumbersAndBarsStayApartAndNothingHidesTheHero) {
    engine::log::SetLevel(engine::log::Level::Warning);
    LaunchBusyFight();

    const Rect screen{{0, 0}, engine::kScreenSize};
    int frames = 0;
    int crowdedFrames = 0;
    int stackedFrames = 0;
    int numbersSeen = 0;
    int crowdedBarsSeen = 0;
    int coveredLooks = 0;
    float mostCovered = 0;
    float covered = 0;
    int hiddenLooks = 0;
    float mostHidden = 0;
    std::set<std::string> kinds;
    std::set<std::pair<int, int>> places;
    std::vector<std::string> faults;
    const auto fault = [&faults](std::string text) {
        if (faults.size() < 10) {
            faults.push_back(std::move(text));
        }
    };
    for (int look = 0; look < kLooks; ++look) {
        for (const char* skill : {"Home/Skill0", "Home/Skill1", "Home/Skill2"}) {
            if (look % 20 == 0 && CanTap(skill)) {
                Tap(skill);
            }
        }
        // Swordsmen drive him about on their own; these put him at the field's edges and rows in the thick of it. He
        // walks fast, so he is held at every frame.
        const auto stand = std::ranges::find_if(
            kStands, [look](const Stand& place) { return look >= place.from && look < place.from + kStandLooks; });
        for (int frame = 0; frame < 6; ++frame) {
            if (stand != kStands.end()) {
                engine::Object& player = Game().GetWorld().FindByTag("Player");
                player.SetWorldPosition({stand->x, stand->y.value_or(player.WorldPosition().y)});
            }
            Step();
        }
        const playtest::View view = Look();
        ++frames;
        const playtest::UnitView hero = Hero();
        places.emplace(std::abs(hero.x) >= 7     ? (hero.x < 0 ? -1 : 1)
                       : std::abs(hero.x) < 0.5F ? 0
                                                 : 2,
                       hero.y <= -0.75F  ? -1
                       : hero.y >= 0.85F ? 1
                                         : 0);
        std::vector<Rect> fight{hero.box};
        if (!hero.bar.IsEmpty()) {
            fight.push_back(hero.bar);
        }
        std::vector<Rect> coverers;
        std::vector<Rect> bars;
        for (const playtest::UnitView& unit : view.units) {
            kinds.insert(unit.kind);
            const bool leads = unit.kind == "Boss" || unit.kind == "MiniBoss";
            if (leads && unit.health > 0 && !view.labels.contains("Home/" + unit.kind + "Title")) {
                fault(fmt::format("at {:.1f} s the health of the {} is not shown", view.time, unit.kind));
            }
            if (unit.kind == "Hero") {
                continue;
            }
            if (Overlap(unit.box, hero.box) && unit.drawn > hero.drawn) {
                coverers.push_back(unit.box);
            }
            if (!unit.bar.Intersection(screen).IsEmpty()) {
                bars.push_back(unit.bar);
            }
            // Those that leap in, out of sight or across the field are not fighting.
            const bool isAway = unit.state == "ShowUp" || unit.state == "Run" || unit.state == "Blink";
            if (unit.health > 0 && !isAway && std::abs(unit.x - hero.x) < 1.5F && std::abs(unit.y - hero.y) < 0.6F) {
                fight.push_back(unit.box);
            }
        }
        if (!coverers.empty()) {
            ++coveredLooks;
            const float share = CoveredShare(hero.box, coverers);
            covered += share;
            mostCovered = std::max(mostCovered, share);
        }
        bool isHidden = false;
        for (const auto& [control, rect] : view.rects) {
            for (const Rect& box : fight) {
                if (Overlap(rect, box)) {
                    isHidden = true;
                    mostHidden = std::max(mostHidden, rect.Intersection(box).Size().y);
                    fault(fmt::format("at {:.1f} s at ({:.1f}, {:.2f}) {} covers a figure by {:.0f} px", view.time,
                                      hero.x, hero.y, control, rect.Intersection(box).Size().y));
                }
            }
        }
        hiddenLooks += isHidden ? 1 : 0;
        bool isStacked = false;
        crowdedBarsSeen += bars.size() >= 4 ? 1 : 0;
        for (std::size_t one = 0; one < bars.size(); ++one) {
            for (std::size_t other = one + 1; other < bars.size(); ++other) {
                const float smaller = std::min(Area(bars[one]), Area(bars[other]));
                isStacked = isStacked || Area(bars[one].Intersection(bars[other])) > smaller / 2;
            }
        }
        stackedFrames += isStacked ? 1 : 0;
        bool isCrowded = false;
        numbersSeen += static_cast<int>(view.numbers.size());
        for (std::size_t one = 0; one < view.numbers.size(); ++one) {
            const Rect& box = view.numbers[one].box;
            if (box.Intersection(screen) != box) {
                fault(fmt::format("at {:.1f} s '{}' leaves the screen", view.time, view.numbers[one].text));
            }
            for (std::size_t other = one + 1; other < view.numbers.size(); ++other) {
                isCrowded = isCrowded || Overlap(box, view.numbers[other].box);
            }
        }
        crowdedFrames += isCrowded ? 1 : 0;
    }

    EXPECT_TRUE(kinds.contains("Boss") && kinds.contains("MiniBoss") && kinds.contains("ArrowEnemy"));
    // Both edges and the middle, each at the nearest and the furthest row.
    for (const int column : {-1, 0, 1}) {
        for (const int row : {-1, 1}) {
            EXPECT_TRUE(places.contains({column, row})) << "never held at " << column << ", " << row;
        }
    }
    EXPECT_GT(numbersSeen, 3000);
    EXPECT_GT(crowdedBarsSeen, kLooks / 2) << "too few looks with a crowd of bars";
    EXPECT_LE(crowdedFrames * 100, frames) << crowdedFrames << " of " << frames << " frames with numbers overlapping";
    EXPECT_LE(stackedFrames * 100, frames) << stackedFrames << " of " << frames << " frames with bars stacked";
    EXPECT_EQ(coveredLooks, 0) << "in " << coveredLooks << " of " << frames << " looks enemies are drawn over up to "
                               << std::round(mostCovered * 100) << " % of the hero, "
                               << std::round(covered * 100 / std::max(coveredLooks, 1)) << " % on average";
    EXPECT_EQ(hiddenLooks, 0) << "in " << hiddenLooks << " of " << frames << " looks controls cover up to "
                              << mostHidden << " px of a figure";
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

} // namespace
