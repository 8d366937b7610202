#pragma once

#include "game/equipment/BookDetailPopupButtonState.h"

namespace game {

/// The popup of one book. It sits on the object that is shown and hidden.
class BookDetailScreen : public Component {
public:
    struct Links {
        Image& backgroundBook;
        Image& iconBook;
        Label& nameBook;
        Label& descriptionBookAtk;
        Label& descriptionBookDef;
        BookDetailPopupButtonState& bookDetailPopupButtonState;
    };
    explicit BookDetailScreen(Links links) : _links(links) {}

    void SetUpProperty(BookObject& book);
    void OnClosePopup();

private:
    Links _links;
};

} // namespace game
