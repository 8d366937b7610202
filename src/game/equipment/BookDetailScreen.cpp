/*
 * Copies one book's values into the popup's labels and images, passes the same book on to the
 * button block, and hides the popup on close. A later change of the book shows in these labels
 * only after another `SetUpProperty`.
 */
#include "game/equipment/BookDetailScreen.h"

#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/widgets/AudioManager.h"

namespace game {

void BookDetailScreen::SetUpProperty(BookObject& book) {
    const BookProperty& property = book.Property();
    _links.backgroundBook.SetSprite(property.SpriteBackgroundBook);
    _links.iconBook.SetSprite(property.SpriteBook);
    _links.nameBook.SetText(property.Name());
    _links.descriptionBookAtk.SetText("ATK +" + text::General(property.Attack) + "%");
    // `Health` is the value that buying the book adds to the `Defence` total.
    _links.descriptionBookDef.SetText("DEF +" + text::General(property.Health) + "%");
    _links.bookDetailPopupButtonState.SetUpProperty(book);
}

void BookDetailScreen::OnClosePopup() {
    PlayClick();
    Owner().SetActive(false);
}

} // namespace game
