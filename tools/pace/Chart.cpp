/*
 * Builds an SVG picture as one string, with two panels that share their left and right edges. The
 * upper one draws a curve of hero levels over time for each trial's buyer, the lower one compares
 * the mean deaths of buyers and misers in each level of the map. Both take their vertical scale
 * from a panel and append text and boxes in painting order, where later shapes cover earlier ones.
 */
#include "pace/Report.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace pace {
namespace {

constexpr std::array<std::string_view, 5> kSeedColors{"#2563a8", "#d9822b", "#2f8f5b", "#8a55b0", "#c2403a"};
constexpr std::string_view kGridColor = "#e2ddd2";
constexpr std::string_view kTargetColor = "#bfe3c4";
constexpr double kLeft = 60;
constexpr double kRight = 830;

// The text goes into the markup as it stands, so it must hold no characters that are special in
// XML.
std::string Text(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

// Takes edges, not a size: right and bottom must not be less than left and top, since SVG allows
// no negative width or height.
std::string Box(double left, double top, double right, double bottom, std::string_view color) {
    return fmt::format("<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}'/>\n", left, top,
                       right - left, bottom - top, color);
}

/// A panel's title and its scale from 0 to `highest`.
struct Panel {
    // SVG counts y downwards, so 0 lies at the bottom edge and the highest value at the top. In a
    // panel of 40, 320, 20, level 5 lands at 320 - 280 * 5 / 20 = 250. Nothing clips a larger
    // value, which is drawn above the panel.
    double Y(double value) const { return bottom - (bottom - top) * value / highest; }

    // The step must be positive, or the loop would not end.
    std::string Frame(std::string_view title, int step) const {
        std::string svg = "<g font-size='15' font-weight='bold'>" + Text(kLeft, top - 14, "start", title) + "</g>\n";
        for (int value = 0; value <= highest; value += step) {
            svg += Box(kLeft, Y(value), kRight, Y(value) + 1, kGridColor);
            svg += Text(kLeft - 8, Y(value) + 4, "end", std::to_string(value));
        }
        return svg;
    }

    double top;
    double bottom;
    double highest;
};

std::string_view ColorOf(std::size_t trial) {
    return kSeedColors[trial % kSeedColors.size()];
}

std::string DrawLevels(const std::vector<Trial>& trials) {
    const Panel panel{40, 320, 20};
    // A root scale gives the first minutes room beside the hours.
    const auto x = [](double minutes) {
        return kLeft + (kRight - kLeft) * std::sqrt(minutes / kSkillTargets.back().to);
    };
    std::string svg = panel.Frame("Hero level by minutes of play (green: when each skill should come)", 5);
    for (const int minutes : {0, 1, 4, 10, 20, 30, 45, 60, 90, 120, 180, 240}) {
        svg += Box(x(minutes), panel.top, x(minutes) + 1, panel.bottom, kGridColor);
        svg += Text(x(minutes), panel.bottom + 18, "middle", std::to_string(minutes));
    }
    // Drawn ahead of the curves, which then stay visible across the green bands.
    for (const SkillTarget& skill : kSkillTargets) {
        const double y = panel.Y(skill.heroLevel);
        svg += Box(x(skill.from), y - 7, x(skill.to), y + 7, kTargetColor);
        svg += Text(x(skill.to) - 2, y + 22, "end", skill.name);
    }
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const Run& run = trials[i].buyer;
        svg += fmt::format("<polyline fill='none' stroke='{}' stroke-width='1.5' points='", ColorOf(i));
        // The place in the list is the level: the first entry is when level 1 came, the third when
        // level 3 did. The points attribute stays open until the quote after the loop closes it.
        int level = 0;
        for (const double minutes : run.heroLevels) {
            svg += fmt::format("{:.1f},{:.1f} ", x(minutes), panel.Y(++level));
        }
        const double y = 210 + 20 * static_cast<double>(i);
        svg +=
            "'/>\n" + Box(740, y - 6, 760, y - 3, ColorOf(i)) + Text(768, y, "start", fmt::format("seed {}", run.seed));
    }
    return svg;
}

std::string DrawDeaths(const std::vector<Trial>& trials) {
    // The member pointer chooses which of a trial's two runs is counted. There must be at least
    // one trial, as the sum is divided by their number.
    const auto mean = [&](Run Trial::*player, int stage) {
        double deaths = 0;
        for (const Trial& trial : trials) {
            deaths += (trial.*player).DeathsIn(stage, stage + 1);
        }
        return deaths / static_cast<double>(trials.size());
    };
    const Panel panel{400, 560, 8};
    const std::array<std::tuple<Run Trial::*, std::string_view, std::string_view>, 2> players{
        {{&Trial::buyer, "#2563a8", "buys the cheapest level"}, {&Trial::miser, "#b3a994", "buys nothing"}}};
    constexpr double kColumn = (kRight - kLeft) / kMapLevels;
    constexpr double kBar = 14;

    std::string svg = panel.Frame("Mean deaths in each level of the map, first time through", 2);
    for (int stage = 0; stage < kMapLevels; ++stage) {
        svg += Text(kLeft + kColumn * (stage + 0.5), panel.bottom + 18, "middle", std::to_string(stage + 1));
    }
    // Counts the players drawn so far. The first bar starts 14 left of the column's centre and the
    // second at the centre, so the pair meets there. It may go up only after a player's bars are
    // done; the legend line does that, giving rows at 416 and 434.
    double side = 0;
    for (const auto& [player, color, name] : players) {
        for (int stage = 0; stage < kMapLevels; ++stage) {
            const double left = kLeft + kColumn * (stage + 0.5) + kBar * (side - 1);
            svg += Box(left, panel.Y(mean(player, stage)), left + kBar, panel.bottom, color);
        }
        const double y = panel.top + 16 + 18 * side++;
        svg += Box(kLeft + 8, y - 10, kLeft + 20, y + 1, color) + Text(kLeft + 26, y, "start", name);
    }
    return svg;
}

} // namespace

// The background box comes first, or it would hide the panels.
std::string DrawChart(const std::vector<Trial>& trials) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='860' height='600' viewBox='0 0 860 600' "
           "font-family='sans-serif' font-size='12' fill='#33291f'>\n" +
           Box(0, 0, 860, 600, "#fffdf8") + DrawLevels(trials) + DrawDeaths(trials) + "</svg>\n";
}

} // namespace pace
