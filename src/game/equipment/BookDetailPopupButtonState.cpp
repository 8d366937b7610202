/*
 * Shows the foot of the popup for one book and sells it for gems. SetUpProperty remembers the book
 * and picks a view by its state; only an Able book gets the buy button, which SetUpAbleState
 * prices and arms. Buy pays, equips the book, adds the health, reports the gems spent and closes
 * the popup.
 */
#include "game/equipment/BookDetailPopupButtonState.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/core/Text.h"
#include "game/equipment/BookManager.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/AudioManager.h"

namespace game {
namespace {

constexpr Color kLockColor = Color::Hex(0xD9D9D9);
constexpr Color kUnlockColor = Color::Hex(0xB9D9FB);
constexpr Color kAffordableColor = Color::Hex(0x355DAA);

} // namespace

void BookDetailPopupButtonState::SetUpProperty(BookObject& book) {
    // Kept for the later press: Buy acts on whichever book was set last.
    _bookObject = book;
    ChoiceState(book.Property().EquipState);
}

void BookDetailPopupButtonState::ChoiceState(BookEquipState state) {
    _links.notUnlockState.SetActive(state == BookEquipState::NotAble);
    _links.boughtState.SetActive(state == BookEquipState::Equipped);
    _links.buyButton.Owner().SetActive(state == BookEquipState::Able);
    if (state == BookEquipState::Able) {
        SetUpAbleState();
    }
}

void BookDetailPopupButtonState::SetUpAbleState() {
    const float owned = ResourceManager::Instance().GetQuantityResourceByType(TypeResource::Ruby);
    const float price = _bookObject->Property().Cost;
    const bool canAfford = price <= owned;
    // Reads as owned over price, so 120 gems for a book of 100 give 120/100.
    _links.textBuyButton.SetText(text::General(owned) + "/" + text::General(price));
    _links.titleButton.SetColor(canAfford ? kUnlockColor : kLockColor);
    _links.backgroundButton.SetSprite(At(_links.listStateSprite, canAfford ? 1 : 0));
    // The button is shared by the books, so an earlier handler must go: otherwise one press would
    // run Buy twice, or run it when the gems are short.
    _links.buyButton.onClick.Clear();
    if (canAfford) {
        _links.textBuyButton.SetColor(kAffordableColor);
        Listen(_links.buyButton.onClick, [this] { Buy(); });
    }
}

void BookDetailPopupButtonState::Buy() {
    // The balance is not tested again here; the handler exists only if the gems sufficed when the
    // button was set up.
    const float price = _bookObject->Property().Cost;
    PlayClick();
    // First, so that a kill between the saves leaves no book unpaid.
    ResourceManager::Instance().MinusResourceByType(TypeResource::Ruby, price);
    _bookObject->OnEquipEvent();
    BookManager::AddHealth();
    ReportMission(static_cast<int>(price), MissionId::SpendGems);
    _links.bookDetailPopup.SetActive(false);
}

} // namespace game
