#pragma once

#include "game/core/Core.h"
#include "game/core/InventoryView.h"
#include "game/profile/ItemFactory.h"

namespace game {

class ItemDetailObject;
class ItemGrid;

/// The item factory, together with the grid of the items that are not worn and its merge badge, which it rebuilds at
/// most once a frame.
class ItemInitializer : public ItemFactory, public InventoryView {
public:
    struct Links {
        ItemFactory::Links sprites;
        ItemGrid& grid;
        ItemDetailObject& itemDetailObject;
        Object& notifyImageObject;
    };
    explicit ItemInitializer(Links links);
    static ItemInitializer& Instance() { return dynamic_cast<ItemInitializer&>(ItemFactory::Instance()); }

    void InitializeItem(const ItemList& listItemInformation);
    void MarkChanged() override { _isChanged = true; }

private:
    void OnLateFrame() override;
    void InitializeItemInTutorial(const ItemList& listItemInformation);
    static bool CheckHasMergeCondition(const ItemList& listItemInformation);

    ItemGrid& _grid;
    Object& _notifyImageObject;
    bool _isChanged = false;
};

} // namespace game
