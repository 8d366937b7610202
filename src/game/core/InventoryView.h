#pragma once

#include "game/core/SingleInstance.h"

namespace game {

/// The door through which a change of the inventory reaches the panel that shows it.
class InventoryView : public SingleInstance<InventoryView> {
public:
    /// Puts the inventory in the order of the chosen sort mode.
    virtual void SortInventory() = 0;
    virtual void RebuildGrid() = 0;

protected:
    ~InventoryView() = default;
};

} // namespace game
