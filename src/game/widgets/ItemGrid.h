#pragma once

#include "engine/Signal.h"
#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

#include <functional>

namespace game {

class ItemObject;

/// A scrolling grid of item cells. Cells are reused from one filling to the next, so whoever must remember a choice
/// keeps the item, never its cell. A grid that needs more cells than it has makes those that fill a view at once and
/// the rest over the next frames, a batch to the frame: a veteran's thousand items would otherwise hold up a frame. The
/// batches of a longer list are larger, so that it is full within `kFramesToFill` frames.
/// Hidden, it keeps only its first cell, since a thousand cells hold megabytes; shown again, it makes the others anew,
/// in the look of the last `Show`, for its items.
class ItemGrid : public Component {
public:
    struct Links {
        ScrollView& scrollRect;
        Template<ItemObject> cell;
    };
    explicit ItemGrid(Links links) : _links(std::move(links)) {}
    /// What a cell shows beyond its item, given to each cell of a `Show` as it is filled.
    using Look = std::function<void(ItemObject&)>;

    /// One shown cell in the default look for each item, in order, and a height to fit.
    void Show(const ItemList& items, Look look = {});
    /// Visits the cells of the last `Show` in order, including any that the caller has hidden since. Any still to be
    /// made are made first. `visit` must not show or hide the grid, which makes and destroys cells.
    void ForEachCell(const std::function<void(ItemObject&)>& visit);
    /// Sets the height for that many shown cells.
    void ChangeSizeContent(int count);
    /// Draws the item's cell again, if it has one.
    void Redraw(const ItemPtr& item);
    ScrollView& Scroll() const { return _links.scrollRect; }

    /// Any cell was tapped. No sound has been played.
    Signal<ItemObject&> onCellPressed;

    /// The most cells made in one go: enough to fill the view, scrolled a little.
    static constexpr std::size_t kCellsAtOnce = 60;
    static constexpr std::size_t kFramesToFill = 20;

private:
    void OnAttach() override;
    void OnShow() override;
    void OnHide() override;
    /// The cells hang under the scroll view's content, which may outlive the grid, and their taps reach the grid.
    void OnDestroy() override;
    void OnFrame() override;
    void AddCell();
    /// Makes cells for the items that have none yet, up to that many in all.
    void AddCellsUpTo(std::size_t count);

    Links _links;
    std::vector<Ref<ItemObject>> _cells;
    std::size_t _used = 0;
    Look _look;
    /// The items of the last `Show`, while some of them wait for a cell.
    ItemList _waiting;
};

} // namespace game
