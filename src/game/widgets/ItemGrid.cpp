#include "game/widgets/ItemGrid.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/profile/Ranks.h"
#include "game/widgets/ItemObject.h"

#include <algorithm>
#include <span>

namespace game {

// The first cell is there from the start, so that the scene can point at it.
void ItemGrid::OnAttach() {
    AddCell();
    _cells.front()->Owner().SetActive(false);
}

void ItemGrid::OnShow() {
    AddCellsUpTo(kCellsAtOnce);
}

void ItemGrid::OnHide() {
    if (_cells.size() <= 1) {
        return;
    }
    if (_waiting.empty()) {
        for (std::size_t position = 0; position < _used; ++position) {
            _waiting.push_back(At(_cells, position)->ItemInformation);
        }
    }
    // From the back, which is the cheap end of a long list of children.
    while (_cells.size() > 1) {
        _cells.back()->Owner().Destroy();
        _cells.pop_back();
    }
}

void ItemGrid::Show(const ItemList& items, Look look) {
    _look = std::move(look);
    // Cells already made are filled at once, since any of them may be in view. A hidden grid makes none.
    while (Owner().IsShown() && _cells.size() < std::min(items.size(), kCellsAtOnce)) {
        AddCell();
    }
    const std::size_t filled = std::min(std::max(_used, items.size()), _cells.size());
    for (std::size_t position = 0; position < filled; ++position) {
        ItemObject& cell = *At(_cells, position);
        const bool isUsed = position < items.size();
        cell.Owner().SetActive(isUsed);
        if (isUsed) {
            cell.Show(At(items, position));
            cell.SetDefaultUIState();
            if (_look) {
                _look(cell);
            }
        } else {
            cell.ItemInformation.reset();
        }
    }
    _used = items.size();
    _waiting = _cells.size() < _used ? items : ItemList();
    ChangeSizeContent(static_cast<int>(_used));
}

void ItemGrid::ForEachCell(const std::function<void(ItemObject&)>& visit) {
    AddCellsUpTo(_used);
    for (std::size_t position = 0; position < _used; ++position) {
        visit(*At(_cells, position));
    }
}

void ItemGrid::OnDestroy() {
    for (const Ref<ItemObject>& cell : _cells) {
        if (cell) {
            cell->Owner().Destroy();
        }
    }
    _cells.clear();
}

void ItemGrid::OnFrame() {
    // Every frame walks all the cells, so a long list is filled in a few frames rather than a batch at a time.
    AddCellsUpTo(_cells.size() + std::max(kCellsAtOnce, _used / kFramesToFill));
}

void ItemGrid::AddCellsUpTo(std::size_t count) {
    for (count = std::min(count, _used); _cells.size() < count;) {
        AddCell();
        ItemObject& cell = *_cells.back();
        cell.Owner().SetActive(true);
        cell.Show(At(_waiting, _cells.size() - 1));
        cell.SetDefaultUIState();
        if (_look) {
            _look(cell);
        }
    }
    if (_cells.size() >= _used) {
        _waiting.clear();
    }
}

void ItemGrid::ChangeSizeContent(int count) {
    Scroll().Content().SetHeight(std::max(0.F, ItemGridHeight(count)));
}

void ItemGrid::Redraw(const ItemPtr& item) {
    // A cell still to be made will show the item as it is then.
    for (const Ref<ItemObject>& cell : std::span(_cells).first(std::min(_used, _cells.size()))) {
        if (cell->ItemInformation == item) {
            cell->SetUpUIForItem();
        }
    }
}

void ItemGrid::AddCell() {
    ItemObject& cell = Instantiate(_links.cell, Scroll().Content());
    // The cell owns its listener, which goes with it: the grid makes and destroys a thousand cells at a time, and
    // keeping their connections itself held some 5 MiB more at the peak.
    cell.ItemButton().onClick.Add(cell, [this, &cell] { onCellPressed(cell); });
    _cells.emplace_back(cell);
}

} // namespace game
