#pragma once

// What the saves can hold, and so what the tables may give and play may add up to.
namespace game {

/// Of a currency: far beyond what play can earn.
inline constexpr float kLargestAmount = 1e15F;
/// For an ability's level and for its bonus, and for what an item adds to one: far beyond what play can reach.
inline constexpr float kLargestStat = 1e6F;

} // namespace game
