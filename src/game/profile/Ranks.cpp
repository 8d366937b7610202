/*
 * Turns a rank into the numbers and the colour that depend on it, mostly from one table with a row
 * for each rank. The lookups go through Checked first, so a value outside 1 to kRankCount throws.
 */
#include "game/profile/Ranks.h"

#include "game/core/Text.h"
#include "game/data/tables/ItemTables.h"

namespace game {
namespace {

struct RankRules {
    int group;
    int grade;
    int mergeCopies;
};

// Rows must follow the enum's numbers, since RulesOf reads row rank - 1: rank 4 gets the fourth
// row, {4, 1, 1}.
constexpr std::array<RankRules, kRankCount> kRanks = {{
    {1, 0, 2}, // Normal
    {2, 0, 2}, // Good
    {3, 0, 2}, // Better
    {4, 1, 1}, // Excellent
    {4, 2, 2},
    {4, 3, 1},
    {5, 1, 1}, // Epic
    {5, 2, 1},
    {5, 3, 1},
    {5, 4, 2},
    {6, 1, 1}, // Legend
    {6, 2, 1},
    {6, 3, 1},
    {6, 4, 1},
    {6, 5, 1},
}};

// Groups count from 1, so group 1 takes the first colour.
constexpr std::array<Color, kRankGroupCount> kGroupColors = {
    Color::Hex(0xD2D5D5), Color::Hex(0xB0E585), Color::Hex(0x6EDBFF),
    Color::Hex(0xE793FF), Color::Hex(0xFFD478), Color::Hex(0xFF6863),
};

int Checked(RankItem rank) {
    const int number = static_cast<int>(rank);
    if (number < 1 || number > kRankCount) {
        throw Error(fmt::format("there is no rank {}", number));
    }
    return number;
}

const RankRules& RulesOf(RankItem rank) {
    return At(kRanks, Checked(rank) - 1);
}

} // namespace

int GetIndexFromRank(RankItem rank) {
    return RulesOf(rank).group;
}

int RankGrade(RankItem rank) {
    return RulesOf(rank).grade;
}

Color RankColor(RankItem rank) {
    return At(kGroupColors, GetIndexFromRank(rank) - 1);
}

std::string RankColored(RankItem rank, std::string_view text) {
    return text::Colored(RankColor(rank), text);
}

// If kLevelsPerRank were 10, rank 2 would end at 2 * 10 - 1 = 19.
int MaxLevelInRank(RankItem rank) {
    return Checked(rank) * kLevelsPerRank - 1;
}

int MergeCopyCount(RankItem rank) {
    return RulesOf(rank).mergeCopies;
}

} // namespace game
