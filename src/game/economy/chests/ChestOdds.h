#pragma once

#include "game/core/Enums.h"

#include <span>

// What each chest costs and holds.
namespace game {

enum class TypeGachaItem { SilverChest, GoldChest, DragonChestx1, DragonChestx10 };

inline constexpr int kTenDrawCount = 10;

struct RankChance {
    RankItem rank;
    int percent;
};

struct ChestOdds {
    /// In gems.
    int price;
    /// It holds the items of this many rows from the top of the item table.
    int itemRows;
    /// Lowest rank first; they add up to 100.
    std::span<const RankChance> chances;
};

const ChestOdds& OddsOf(TypeGachaItem type);
/// `roll` is from 1 to 100.
RankItem RankOfRoll(TypeGachaItem type, int roll);

} // namespace game
