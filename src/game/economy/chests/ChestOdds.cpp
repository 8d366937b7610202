/*
 * Holds the fixed price, item range and rank chances of each chest, and turns a roll into a rank.
 */
#include "game/economy/chests/ChestOdds.h"

#include "game/core/Core.h"

#include <array>

namespace game {
namespace {

using enum RankItem;

constexpr auto kSilver = std::to_array<RankChance>({{Normal, 75}, {Good, 25}});
constexpr auto kGold = std::to_array<RankChance>({{Good, 65}, {Better, 30}, {Excellent1, 5}});
constexpr auto kDragon = std::to_array<RankChance>({{Good, 70}, {Better, 24}, {Excellent1, 5}, {Epic1, 1}});

// Indexed by TypeGachaItem, so the order must match the enumerators.
constexpr auto kChests =
    std::to_array<ChestOdds>({{50, 25, kSilver}, {250, 25, kGold}, {250, 25, kDragon}, {2500, 24, kDragon}});

} // namespace

const ChestOdds& OddsOf(TypeGachaItem type) {
    return At(kChests, type);
}

RankItem RankOfRoll(TypeGachaItem type, int roll) {
    const std::span<const RankChance> chances = OddsOf(type).chances;
    for (const RankChance& chance : chances) {
        // For gold, roll 65 drops to 0 and gives Good; 66 leaves 1, then -29, and gives Better; 96
        // is the first to reach Excellent1.
        roll -= chance.percent;
        if (roll <= 0) {
            return chance.rank;
        }
    }
    return chances.back().rank;
}

} // namespace game
