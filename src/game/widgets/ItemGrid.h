#pragma once

#include "engine/Signal.h"
#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

#include <span>

namespace game {

class ItemObject;

/// A scrolling grid of item cells. Cells are reused from one filling to the next, so whoever must remember a choice
/// keeps the item, never its cell.
class ItemGrid : public Component {
public:
    struct Links {
        ScrollView& scrollRect;
        Template<ItemObject> cell;
    };
    explicit ItemGrid(Links links) : _links(std::move(links)) {}

    /// One shown cell in the default look for each item, in order, and a height to fit.
    void Show(const ItemList& items);
    /// The cells of the last `Show`, including any that the caller has hidden since.
    std::span<ItemObject* const> Cells() const { return {_cells.data(), _used}; }
    /// Sets the height for that many shown cells.
    void ChangeSizeContent(int count);
    /// Draws the item's cell again, if it has one.
    void Redraw(const ItemPtr& item);
    ScrollView& Scroll() const { return _links.scrollRect; }

    /// Any cell was tapped. No sound has been played.
    Signal<ItemObject&> onCellPressed;

private:
    void OnAttach() override;
    void AddCell();

    Links _links;
    std::vector<ItemObject*> _cells;
    std::size_t _used = 0;
};

} // namespace game
