#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemFactory.h"

namespace game {

class ItemDetailObject;
class ItemGrid;

/// The item factory, together with the grid of the items that are not worn and its merge badge.
class ItemInitializer : public ItemFactory {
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

private:
    void InitializeItemInTutorial(const ItemList& listItemInformation);
    static bool CheckHasMergeCondition(const ItemList& listItemInformation);

    ItemGrid& _grid;
    Object& _notifyImageObject;
};

} // namespace game
