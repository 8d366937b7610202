#pragma once

#include "engine/Math.h"
#include "game/core/Enums.h"

#include <string>
#include <string_view>

// The rules that follow from an item's rank. A value that is no rank is an error.
namespace game {

inline constexpr int kRankGroupCount = 6;

/// The rank's group, from 1 (Normal) to 6 (Legend). It chooses the frames and the name colour.
int GetIndexFromRank(RankItem rank);
/// The number that ends the rank's name: 2 for `Epic2`, 0 for the first three ranks.
int RankGrade(RankItem rank);
engine::Color RankColor(RankItem rank);
/// The text in the rank's colour, for a rich label on a dark surface.
std::string RankColored(RankItem rank, std::string_view text);
/// The highest level, counted from 0.
int MaxLevelInRank(RankItem rank);
/// The copies that a merge uses up besides the main item.
int MergeCopyCount(RankItem rank);

/// The height of `count` cells in rows of `columns`.
constexpr float GridHeight(int count, int columns, float cellHeight, float gap) {
    const int rows = (count + columns - 1) / columns;
    return static_cast<float>(rows) * cellHeight + static_cast<float>(rows - 1) * gap;
}

/// The inventory's and the merge panel's grid.
constexpr float ItemGridHeight(int count) {
    return GridHeight(count, 5, 160, 50);
}

} // namespace game
