/*
 * Plays one game with the scripted player and writes down what happened. `Play` lets the player
 * act, lets the game run on for a glance's length and then has the `Recorder` compare the screen
 * with what it saw before. Events are therefore dated to the glance that first shows them. The
 * questions that `Run` answers read the lists filled that way.
 */
#include "pace/Run.h"

#include "engine/widgets/Label.h"
#include "game/core/TutorialGates.h"
#include "pace/ScriptedPlayer.h"

#include <cmath>
#include <fmt/core.h>

namespace pace {
namespace {

constexpr double kGlanceSeconds = 0.25;
constexpr float kEdge = 7;

// Reads from the first digit up to the next character that isn't one, so "Lv. 12/20" gives 12. A
// text without digits throws.
int NumberOn(const engine::Label& label) {
    const std::string& text = label.Text();
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

/// Writes a run down from what the screen shows.
class Recorder {
public:
    Recorder(playtest::Driver& driver, Run& run)
        : _driver(driver),
          _run(run),
          _heroLevel(driver.Find("Home/Level").Require<engine::Label>()),
          _mapLevel(driver.Find("Home/MapLevel").Require<engine::Label>()) {}

    void Glance() {
        const double now = _run.minutes = _driver.GetWorld().Time() / 60;
        // Levels already listed keep their times, and new ones get the present. A jump from 3 to 5
        // between two glances dates both 4 and 5 to now.
        _run.heroLevels.resize(static_cast<std::size_t>(NumberOn(_heroLevel)), now);
        // `_shownLevel` starts at 0, so the first level shown opens stage 0. This has to come
        // before the units are looked at, because a death is booked on `stages.back()`.
        if (const int level = NumberOn(_mapLevel); std::exchange(_shownLevel, level) != level) {
            _run.stages.push_back({.start = now});
        }
        if (!_run.tutorialEnd && !game::TutorialGates::IsRunning()) {
            _run.tutorialEnd = now;
        }
        const std::vector<playtest::UnitView> units = _driver.Units();
        for (const playtest::UnitView& unit : units) {
            if (unit.kind == "Hero") {
                WatchHero(unit, units.size() > 1);
            } else if (unit.kind == "Boss" && unit.state == "Die" && !_run.bossLap) {
                // With 25 stages begun, 24 / 20 + 1 puts the boss in lap 2.
                _run.bossLap = static_cast<int>(_run.stages.size() - 1) / kMapLevels + 1;
            }
        }
    }

private:
    void WatchHero(const playtest::UnitView& hero, bool isFighting) {
        const bool isDead = hero.state == "Die";
        // The exchange must come first in the condition, so that it runs at each glance. Behind
        // `isDead` it would not note that the hero is alive again, and no death after the first
        // would count.
        if (!std::exchange(_wasDead, isDead) && isDead) {
            _run.deaths.push_back(_run.minutes);
            ++_run.stages.back().deaths;
        }
        if (isFighting) {
            _edgeGlances += std::abs(hero.x) > kEdge ? 1 : 0;
            // Both counts are doubles to keep the fraction: 30 of 120 fighting glances give 0.25.
            _run.edgeShare = _edgeGlances / ++_fightGlances;
        }
    }

    playtest::Driver& _driver;
    Run& _run;
    const engine::Label& _heroLevel;
    const engine::Label& _mapLevel;
    int _shownLevel = 0;
    bool _wasDead = false;
    double _fightGlances = 0;
    double _edgeGlances = 0;
};

} // namespace

std::optional<double> Run::HeroLevelAt(int level) const {
    // `level` must be 1 or more; level 1 lies at index 0.
    return level <= std::ssize(heroLevels) ? std::optional(engine::At(heroLevels, level - 1)) : std::nullopt;
}

std::optional<double> Run::LapAt(int laps) const {
    // One lap is over when stage 20, the 21st, begins.
    const int stage = laps * kMapLevels;
    return stage < std::ssize(stages) ? std::optional(engine::At(stages, stage).start) : std::nullopt;
}

int Run::DeathsIn(int first, int last) const {
    int count = 0;
    for (int stage = first; stage < last && stage < std::ssize(stages); ++stage) {
        count += engine::At(stages, stage).deaths;
    }
    return count;
}

Run Play(const playtest::LaunchOptions& launch, bool buys, double minutes, const Goal& goal) {
    playtest::Driver driver(launch);
    ScriptedPlayer player(driver, buys);
    Run run;
    run.seed = launch.seed;
    Recorder recorder(driver, run);
    while (run.minutes < minutes && !goal(run)) {
        player.Act();
        driver.Wait(kGlanceSeconds);
        recorder.Glance();
    }
    // Figures from a game that raised errors would mislead, so the run is thrown away instead of
    // being returned.
    if (driver.RaisedErrors() > 0) {
        throw engine::Error(fmt::format("the game raised errors with seed {}", launch.seed));
    }
    return run;
}

} // namespace pace
