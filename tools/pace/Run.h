#pragma once

#include "playtest/Driver.h"

namespace pace {

inline constexpr int kMapLevels = 20;

/// One visit to a level of the map.
struct Stage {
    double start = 0;
    int deaths = 0;
};

/// What happened to one new player. Times are minutes of play.
struct Run {
    std::optional<double> HeroLevelAt(int level) const;
    /// When he had been that often through the map.
    std::optional<double> LapAt(int laps) const;
    /// Stages count from 0 and on through the laps; `last` is left out.
    int DeathsIn(int first, int last) const;

    std::uint64_t seed = 0;
    double minutes = 0;
    /// When each hero level was reached, from level 1 on.
    std::vector<double> heroLevels;
    std::vector<Stage> stages;
    std::vector<double> deaths;
    std::optional<double> tutorialEnd;
    /// The first of the hero's laps, counted from 1, in which the boss fell.
    std::optional<int> bossLap;
    /// The share of the time with enemies about that the hero spent at the field's left or right edge.
    double edgeShare = 0;
};

/// Answers when the goal of a run was reached, once it has been.
using Goal = std::function<std::optional<double>(const Run&)>;

/// Has the scripted player play a new game up to a goal, but no longer than `minutes`.
Run Play(const playtest::LaunchOptions& launch, bool buys, double minutes, const Goal& goal);

} // namespace pace
