#pragma once

#include "pace/Run.h"

#include <array>

namespace pace {

/// A hero level that unlocks a skill, and the minutes between which it should come.
struct SkillTarget {
    std::string_view name;
    int heroLevel;
    double from;
    double to;
};
inline constexpr std::array<SkillTarget, 3> kSkillTargets{{
    {"first skill", 3, 0, 4},
    {"second skill", 8, 10, 30},
    {"third skill", 18, 90, 240},
}};

/// One seed, played by the player who buys and by the one who doesn't.
struct Trial {
    Run buyer;
    Run miser;
};

struct Report {
    /// Markdown, with a column for each seed.
    std::string table;
    bool isOnPace = true;
};

/// A target that a short run leaves open counts as met.
Report Judge(const std::vector<Trial>& trials);
/// An SVG of the buyers' hero levels over time, and of both players' deaths along the map.
std::string DrawChart(const std::vector<Trial>& trials);

} // namespace pace
