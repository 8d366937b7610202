/*
 * Loads the grid of book states, hands one row of it to each `BookSystemProperty`, and shows the
 * totals that the bought books add up to. The totals belong to the caller and are kept here as a
 * pointer, so they must outlive this object, and `InitBookSystemProperty` must come before
 * `SetPropertyAddBook`. A purchase comes back through `SaveDataBookOnBuy`, which gathers the whole
 * grid from the rows again.
 */
#include "game/equipment/BookManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/core/Text.h"
#include "game/data/saves/SaveStore.h"
#include "game/equipment/BookDetailScreen.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "game/widgets/AudioManager.h"

namespace game {
namespace {

// Puts only the first book of each row on sale, so a new row is saved as 1, 0, 0 and so on up to
// nine numbers.
BookDataJson InitNewListStateBook() {
    std::vector<int> row(kBooksInRow, static_cast<int>(BookEquipState::NotAble));
    row.front() = static_cast<int>(BookEquipState::Able);
    return {std::vector(kBookRows, row)};
}

// Runs before the rows are set up, because they index the grid by the fixed sizes and cast each
// number to `BookEquipState`. The states 0, 1 and 2 pass.
void CheckGrid(const BookDataJson& saved) {
    SaveStore::Require(saved.ListState.size() == kBookRows, TypeJsonData::Book,
                       fmt::format("there are {} rows of books", saved.ListState.size()));
    for (const std::vector<int>& row : saved.ListState) {
        SaveStore::Require(row.size() == kBooksInRow, TypeJsonData::Book,
                           fmt::format("a row has {} books", row.size()));
        for (const int state : row) {
            SaveStore::Require(state >= 0 && state <= static_cast<int>(BookEquipState::Equipped), TypeJsonData::Book,
                               fmt::format("a book has the state {}", state));
        }
    }
}

} // namespace

void BookManager::InitBookSystemProperty(BookAddProperty& totals) {
    _bookAddProperty = &totals;
    const BookDataJson saved = SaveStore::Instance().LoadOrCreate(TypeJsonData::Book, InitNewListStateBook);
    CheckGrid(saved);
    for (int position = 0; position < kBookRows; ++position) {
        BookSystemProperty& row = *At(_links.bookSystemProperties, position);
        row.InitListBookProperty(totals, At(saved.ListState, position));
        AddListenerForBook(row);
    }
    // Has to follow the loop, as the rows add their bought books to the totals there.
    SetPropertyAddBook();
}

void BookManager::AddHealth() {
    PlayerStateMachine::Instance().AddHealth();
    ItemPlayerEquip::Instance().UpdateAbilityAndUi();
}

void BookManager::SetPropertyAddBook() {
    _links.attackText.SetText(text::General(_bookAddProperty->Attack) + "%");
    _links.healthText.SetText(text::General(_bookAddProperty->Defence) + "%");
    // Life steal is kept in tenths of a percent: a total of 10 is shown as 1%.
    _links.lifeSteal.SetText(text::General(_bookAddProperty->LifeSteal / 10) + "%");
}

void BookManager::SaveDataBookOnBuy() const {
    BookDataJson grid;
    // Rows are written in the order of the links, which is also the order in which they are
    // loaded.
    for (const BookSystemProperty* row : _links.bookSystemProperties) {
        grid.ListState.push_back(row->ListStateBook());
    }
    SaveStore::Instance().SaveDataJsonFileByType(grid, TypeJsonData::Book);
}

void BookManager::AddListenerForBook(const BookSystemProperty& row) {
    for (BookObject* book : row.BookObjects()) {
        Listen(book->GetButton().onClick, [this, book] {
            PlayClick();
            _links.bookDetailScreen.Owner().SetActive(true);
            _links.bookDetailScreen.SetUpProperty(*book);
            log::Info("on click open popup detail");
        });
    }
}

} // namespace game
