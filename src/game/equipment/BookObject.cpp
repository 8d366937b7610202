/*
 * Keeps one book's values and state, redraws the cell when the state changes, and adds the book's
 * bonus to the shared totals. The bonus is added in `SetUp` for a book saved as bought, and in
 * `OnEquipEvent` for a new purchase. `SetUp` must come first, since it sets the pointers to the
 * row and the totals.
 */
#include "game/equipment/BookObject.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/equipment/BookManager.h"

namespace game {

void BookObject::SetUp(BookSystemProperty& row, BookProperty bookProperty, BookAddProperty& totals) {
    _bookSystemProperty = &row;
    _bookProperty = std::move(bookProperty);
    _bookAddProperty = &totals;
    SetPropertyBook();
    if (_bookProperty.EquipState == BookEquipState::Equipped) {
        AddBookProperty();
    }
}

// Adds the bonus whatever the state is, so it must be called only for a book that is not bought
// yet.
void BookObject::OnEquipEvent() {
    BookManager& manager = BookManager::Instance();
    AddBookProperty();
    manager.SetPropertyAddBook();
    SetState(BookEquipState::Equipped);
    log::Info("level: {}", _bookProperty.Level);
    // `Level` counts from 0: buying book 3 unlocks book 4, while book 8 is the last and unlocks
    // nothing.
    if (const int next = _bookProperty.Level + 1; next < kBooksInRow) {
        At(_bookSystemProperty->BookObjects(), next)->OnUnlockEvent();
    }
    // Comes last, so that the save holds both the bought book and the one just unlocked.
    manager.SaveDataBookOnBuy();
}

void BookObject::SetPropertyBook() {
    _links.imageBook.SetSprite(_bookProperty.SpriteBook);
    _links.imageBackground.SetSprite(_bookProperty.SpriteBackgroundBook);
    _links.costText.SetText(text::General(_bookProperty.Cost));
    _links.levelBookText.SetText(_bookProperty.Name());
    ResetProperty();
}

void BookObject::AddBookProperty() {
    _bookAddProperty->Attack += _bookProperty.Attack;
    _bookAddProperty->Defence += _bookProperty.Health;
    _bookAddProperty->LifeSteal += _bookProperty.LifeSteal;
}

void BookObject::OnUnlockEvent() {
    SetState(BookEquipState::Able);
}

void BookObject::SetState(BookEquipState state) {
    _bookProperty.EquipState = state;
    ResetProperty();
}

void BookObject::ResetProperty() {
    const BookEquipState state = _bookProperty.EquipState;
    _links.brightImage.SetActive(state == BookEquipState::Able);
    _links.costObject.SetActive(state == BookEquipState::Able);
    _links.imageState.SetActive(state == BookEquipState::NotAble);
    onDrawn(_bookProperty);
}

} // namespace game
