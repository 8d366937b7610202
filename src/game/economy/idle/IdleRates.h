#pragma once

#include "game/core/Enums.h"

#include <array>

// What an hour of meditation is worth. The hero's level counts from 0.
namespace game::idle {

inline constexpr int kLevelCount = 50;
/// Time beyond this earns nothing more.
inline constexpr int kMostHours = 24;
inline constexpr int kQuickHours = 5;
inline constexpr int kQuickEarningsPerDay = 3;

// clang-format off
inline constexpr std::array<int, kLevelCount> kArrGold1h{
      52,   55,   82,  109,  137,  164,  191,  219,  246,  274,
     301,  328,  355,  383,  410,  438,  465,  492,  520,  547,
     574,  602,  629,  656,  684,  711,  738,  766, 1189, 1230,
    1271, 1313, 1354, 1395, 1436, 1477, 1518, 1559, 1600, 1641,
    1682, 1723, 1764, 1805, 1846, 1887, 1928, 1969, 2010, 2051,
};
inline constexpr std::array<int, kLevelCount> kArrExp1h{
      9,  27,  41,  54,  54,  54,  63,  72,  81,  90,
     99, 108, 117, 126, 135, 144, 153, 162, 171, 180,
    189, 198, 207, 216, 225, 234, 243, 252, 261, 270,
    279, 288, 297, 306, 315, 324, 333, 342, 351, 360,
    369, 378, 387, 396, 405, 414, 423, 432, 441, 450,
};
// clang-format on

/// So many items are earned from so many hours on.
struct ItemStep {
    int hours;
    int items;
};
inline constexpr auto kItemSteps = std::to_array<ItemStep>({{5, 1}, {12, 2}, {kMostHours, 4}});

/// The last step reached, or one of no items.
constexpr ItemStep ItemStepAt(int hours) {
    ItemStep reached{};
    for (const ItemStep& step : kItemSteps) {
        if (hours >= step.hours) {
            reached = step;
        }
    }
    return reached;
}

constexpr RankItem ItemRankAt(int level) {
    if (level < 10) {
        return RankItem::Normal;
    }
    return level < 20 ? RankItem::Good : RankItem::Better;
}

} // namespace game::idle
