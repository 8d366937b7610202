#pragma once

#include "game/core/SingleInstance.h"

namespace game {

/// The door through which a change of the inventory reaches the grid that shows it.
class InventoryView : public SingleInstance<InventoryView> {
public:
    /// The items, their order or what is worn have changed. However often that is said in a frame, the grid is
    /// rebuilt once, late in it.
    virtual void MarkChanged() = 0;

protected:
    ~InventoryView() = default;
};

} // namespace game
