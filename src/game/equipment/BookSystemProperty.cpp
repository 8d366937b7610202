/*
 * Builds a row of books from fixed tables and the saved states, and reads the states back for
 * saving. One index stands for the cell, the table entry and the saved state, so reordering the
 * cells would give saved states to other books.
 */
#include "game/equipment/BookSystemProperty.h"

namespace game {
namespace {

using Column = std::array<float, kBooksInRow>;

// Indexed by position in the row and shared by all rows. The book at position 4 gives 10 attack, 0
// defence and 5 life steal, and costs 50.
constexpr Column kArrayAtk{3, 0, 5, 0, 10, 0, 15, 0, 22};
constexpr Column kArrayDef{0, 3, 0, 8, 0, 12, 0, 17, 25};
constexpr Column kArrayLs{1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr Column kCost{10, 20, 30, 40, 50, 60, 70, 80, 90};

} // namespace

void BookSystemProperty::InitListBookProperty(BookAddProperty& totals, const std::vector<int>& listStateBook) {
    for (int index = 0; index < kBooksInRow; ++index) {
        At(_links.bookObjects, index)->SetUp(*this, InitBookProperty(index, At(listStateBook, index)), totals);
    }
}

std::vector<int> BookSystemProperty::ListStateBook() const {
    std::vector<int> states;
    for (const BookObject* book : _links.bookObjects) {
        states.push_back(static_cast<int>(book->Property().EquipState));
    }
    return states;
}

BookProperty BookSystemProperty::InitBookProperty(int index, int state) const {
    // The cast takes any number, so the state must already be in range, which `BookManager` checks
    // on loading.
    return {.Attack = At(kArrayAtk, index),
            .Health = At(kArrayDef, index),
            .LifeSteal = At(kArrayLs, index),
            .Cost = At(kCost, index),
            .Level = index,
            .SpriteBook = _links.spriteBook,
            .SpriteBackgroundBook = _links.spritebBackgroundBook,
            .EquipState = static_cast<BookEquipState>(state)};
}

} // namespace game
