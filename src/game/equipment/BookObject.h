#pragma once

#include "engine/Signal.h"
#include "game/equipment/BookProperty.h"
#include "game/profile/BookAddProperty.h"

namespace game {

class BookSystemProperty;

/// The cell of one book.
class BookObject : public Component {
public:
    struct Links {
        Button& button;
        /// The lock.
        Object& imageState;
        Object& costObject;
        Image& imageBook;
        Image& imageBackground;
        /// The glow of a book that is for sale.
        Object& brightImage;
        Label& costText;
        Label& levelBookText;
    };
    explicit BookObject(Links links) : _links(links) {}

    /// Draws the book and, if it is already bought, adds its bonus to the totals.
    void SetUp(BookSystemProperty& row, BookProperty bookProperty, BookAddProperty& totals);
    /// Makes the book the player's, puts the next one on sale and saves. Paying is the caller's job.
    void OnEquipEvent();

    const BookProperty& Property() const { return _bookProperty; }
    Button& GetButton() const { return _links.button; }

    /// At set-up and after each change of state.
    Signal<const BookProperty&> onDrawn;

private:
    void SetPropertyBook();
    void AddBookProperty();
    void OnUnlockEvent();
    void SetState(BookEquipState state);
    void ResetProperty();

    Links _links;
    BookProperty _bookProperty;
    BookSystemProperty* _bookSystemProperty = nullptr;
    BookAddProperty* _bookAddProperty = nullptr;
};

} // namespace game
