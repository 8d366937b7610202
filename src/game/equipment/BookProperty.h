#pragma once

#include "engine/widgets/Image.h"
#include "game/core/Core.h"

// NOLINTBEGIN(readability-identifier-naming)
namespace game {

constexpr int kBookRows = 5;
constexpr int kBooksInRow = 9;

/// Locked, for sale, bought. Saves store the numbers.
enum class BookEquipState { NotAble, Able, Equipped };

/// One book: what it gives, in the units of `BookAddProperty`, and what it costs in gems.
struct BookProperty {
    float Attack = 0;
    float Health = 0;
    float LifeSteal = 0;
    float Cost = 0;
    /// Its position in its row.
    int Level = 0;
    Sprite SpriteBook{};
    Sprite SpriteBackgroundBook{};
    BookEquipState EquipState = BookEquipState::NotAble;

    std::string Name() const { return "Level " + std::to_string(Level + 1); }
};

} // namespace game
// NOLINTEND(readability-identifier-naming)
