#include "game/widgets/ItemGrid.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/profile/Ranks.h"
#include "game/widgets/ItemObject.h"

#include <algorithm>

namespace game {

// The first cell is there from the start, so that the scene can point at it.
void ItemGrid::OnAttach() {
    AddCell();
    _cells.front()->Owner().SetActive(false);
}

void ItemGrid::Show(const ItemList& items) {
    while (_cells.size() < items.size()) {
        AddCell();
    }
    for (std::size_t position = 0; position < std::max(_used, items.size()); ++position) {
        ItemObject& cell = *At(_cells, position);
        const bool isUsed = position < items.size();
        cell.Owner().SetActive(isUsed);
        if (isUsed) {
            cell.Show(At(items, position));
            cell.SetDefaultUIState();
        } else {
            cell.ItemInformation.reset();
        }
    }
    _used = items.size();
    ChangeSizeContent(static_cast<int>(_used));
}

void ItemGrid::ChangeSizeContent(int count) {
    Scroll().Content().SetHeight(std::max(0.F, ItemGridHeight(count)));
}

void ItemGrid::Redraw(const ItemPtr& item) {
    for (ItemObject* cell : Cells()) {
        if (cell->ItemInformation == item) {
            cell->SetUpUIForItem();
        }
    }
}

void ItemGrid::AddCell() {
    ItemObject& cell = Instantiate(_links.cell, Scroll().Content());
    cell.ItemButton().onClick.Add([this, &cell] { onCellPressed(cell); });
    _cells.push_back(&cell);
}

} // namespace game
