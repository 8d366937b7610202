/*
 * Turns the recorded runs into a Markdown table and a verdict. `Judge` builds each line through
 * `row`, which hands both runs of a trial to a measure and gets a `Cell` back. The functions above
 * it do the measuring and decide what a run that ended early counts for. One missed cell in any
 * row turns `isOnPace` false for good.
 */
#include "pace/Report.h"

#include <cmath>
#include <fmt/format.h>

namespace pace {
namespace {

constexpr int kBossLaps = 3;
/// The levels of the map, counted from 0, on which buying nothing has to hurt.
constexpr int kMiserFrom = 7;
// The end is left out: stages 7, 8 and 9, which the table calls levels 8 to 10.
constexpr int kMiserTo = 10;

struct Cell {
    std::string text = "-";
    bool isMet = true;
};

// Without a time, the target stays open if the run ended before `to`: for 10 to 30 minutes, a run
// of 20 is met and one of 30 is missed. A time is compared unrounded, so 30.04 shows as 30.0 and
// is missed.
Cell Between(const Run& run, std::optional<double> minutes, double from, double to) {
    if (!minutes) {
        return {.isMet = run.minutes < to};
    }
    return {fmt::format("{:.1f}", *minutes), *minutes >= from && *minutes <= to};
}

// The deaths in stage `last` are left out, but it must have begun, as its start ends the span.
// Stages 0 to 20 thus need 21 entries; 12 deaths in 30 minutes read "12 (0.40)".
Cell DeathRate(const Run& run, int first, int last, bool (*isWanted)(double perMinute)) {
    if (last >= std::ssize(run.stages)) {
        return {};
    }
    const int deaths = run.DeathsIn(first, last);
    const double rate = deaths / (engine::At(run.stages, last).start - engine::At(run.stages, first).start);
    return {fmt::format("{} ({:.2f})", deaths, rate), isWanted(rate)};
}

// `LapAt(3)` has a value from the 61st stage on, so a boss not yet killed by then is a miss.
Cell BossLap(const Run& run) {
    if (!run.bossLap) {
        return {.isMet = !run.LapAt(kBossLaps)};
    }
    return {std::to_string(*run.bossLap), *run.bossLap <= kBossLaps};
}

} // namespace

Report Judge(const std::vector<Trial>& trials) {
    Report report;
    const auto row = [&](std::string_view name, std::string_view target, const auto& measure) {
        report.table += fmt::format("| {} | {} |", name, target);
        for (const Trial& trial : trials) {
            const Cell cell = measure(trial.buyer, trial.miser);
            report.table += fmt::format(" {}{} |", cell.text, cell.isMet ? "" : " **missed**");
            report.isOnPace = report.isOnPace && cell.isMet;
        }
        report.table += '\n';
    };
    const auto timed = [&](std::string_view name, double from, double to, const auto& when) {
        row(name, fmt::format("{} to {} min", from, to),
            [&](const Run& run, const Run&) { return Between(run, when(run), from, to); });
    };

    row("Milestone", "Target", [](const Run& run, const Run&) { return Cell{fmt::format("Seed {}", run.seed)}; });
    // Markdown wants this line right under the heading. Both lines go through `row` too, with
    // cells that count as met.
    row("---", "---", [](const Run&, const Run&) { return Cell{"---:"}; });
    for (const SkillTarget& skill : kSkillTargets) {
        timed(fmt::format("{} (hero level {})", skill.name, skill.heroLevel), skill.from, skill.to,
              [&](const Run& run) { return run.HeroLevelAt(skill.heroLevel); });
    }
    timed("tutorial complete", 4, 10, [](const Run& run) { return run.tutorialEnd; });
    timed("once through the map", 20, 45, [](const Run& run) { return run.LapAt(1); });
    row("deaths on that lap (a minute)", "some, under 1 a minute", [](const Run& run, const Run&) {
        return DeathRate(run, 0, kMapLevels, [](double rate) { return rate > 0 && rate < 1; });
    });
    row("boss first killed on lap", fmt::format("1 to {}", kBossLaps),
        [](const Run& run, const Run&) { return BossLap(run); });
    row(fmt::format("buying nothing: deaths in levels {} to {} (a minute)", kMiserFrom + 1, kMiserTo),
        "1 a minute or more", [](const Run&, const Run& miser) {
            return DeathRate(miser, kMiserFrom, kMiserTo, [](double rate) { return rate >= 1; });
        });
    row("fighting at the field's edge", "",
        [](const Run& run, const Run&) { return Cell{fmt::format("{} %", std::lround(100 * run.edgeShare))}; });
    return report;
}

} // namespace pace
