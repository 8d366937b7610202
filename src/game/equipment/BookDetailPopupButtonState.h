#pragma once

#include "game/equipment/BookObject.h"

#include <array>

namespace game {

/// The foot of a book's popup: the buy button, or the reason why there is none.
class BookDetailPopupButtonState : public Component {
public:
    struct Links {
        Object& boughtState;
        Object& notUnlockState;
        Button& buyButton;
        Label& textBuyButton;
        Label& titleButton;
        Object& bookDetailPopup;
        Image& backgroundButton;
        /// For too few gems, then for enough.
        std::array<Sprite, 2> listStateSprite;
    };
    explicit BookDetailPopupButtonState(Links links) : _links(std::move(links)) {}

    void SetUpProperty(BookObject& book);

private:
    void ChoiceState(BookEquipState state);
    void SetUpAbleState();
    void Buy();

    Links _links;
    Ref<BookObject> _bookObject;
};

} // namespace game
