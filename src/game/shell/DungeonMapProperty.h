#pragma once

#include <array>
#include <string_view>

namespace game {

enum class DungeonId { Coin, Exp, Equipment };
constexpr std::size_t kDungeonCount = 3;

/// What a dungeon is called. Its id selects its pictures and its reward.
struct DungeonMapProperty {
    // NOLINTBEGIN(readability-identifier-naming)
    DungeonId Id = DungeonId::Coin;
    std::string_view Name;
    std::string_view Description;
    // NOLINTEND(readability-identifier-naming)
};

constexpr std::array<DungeonMapProperty, kDungeonCount> kDungeons{{
    {DungeonId::Coin, "Coin Dungeon", "Collect as much gold as possible"},
    {DungeonId::Exp, "Exp Dungeon", "Defeat the boss within 60 seconds"},
    {DungeonId::Equipment, "Equipment Dungeon", "Defeat the boss within 60 seconds"},
}};

} // namespace game
