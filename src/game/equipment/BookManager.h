#pragma once

#include "game/core/SingleInstance.h"
#include "game/equipment/BookSystemProperty.h"

namespace game {

class BookDetailScreen;

/// The library, where gems buy lasting bonuses. Only the books' states are saved: the totals are rebuilt from them.
class BookManager : public Component, public SingleInstance<BookManager> {
public:
    using Rows = std::array<BookSystemProperty*, kBookRows>;

    struct Links {
        Rows bookSystemProperties;
        BookDetailScreen& bookDetailScreen;
        Label& attackText;
        Label& healthText;
        Label& lifeSteal;
    };
    explicit BookManager(Links links) : _links(links) {}

    /// Loads the books and adds the bought ones to the totals, which the hero reads. Runs once.
    void InitBookSystemProperty(BookAddProperty& totals);
    /// Brings the hero's maximum health and both stat panels in line with the totals.
    static void AddHealth();
    /// Shows the totals.
    void SetPropertyAddBook();
    void SaveDataBookOnBuy() const;

private:
    void AddListenerForBook(const BookSystemProperty& row);

    Links _links;
    const BookAddProperty* _bookAddProperty = nullptr;
};

} // namespace game
