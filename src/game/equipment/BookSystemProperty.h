#pragma once

#include "game/equipment/BookObject.h"

#include <array>

namespace game {

/// One row of books, which are bought from left to right.
class BookSystemProperty : public Component {
public:
    using Cells = std::array<BookObject*, kBooksInRow>;

    struct Links {
        Cells bookObjects;
        Sprite spritebBackgroundBook;
        Sprite spriteBook;
    };
    explicit BookSystemProperty(Links links) : _links(std::move(links)) {}

    void InitListBookProperty(BookAddProperty& totals, const std::vector<int>& listStateBook);
    /// The states as they are saved.
    std::vector<int> ListStateBook() const;
    const Cells& BookObjects() const { return _links.bookObjects; }

private:
    BookProperty InitBookProperty(int index, int state) const;

    Links _links;
};

} // namespace game
