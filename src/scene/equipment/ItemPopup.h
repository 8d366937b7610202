#pragma once

#include "game/equipment/ItemDetailObject.h"
#include "scene/Layers.h"

namespace scene {

/// The popup "Item" and its confirmation, "Downgrade".
ItemDetailObject& BuildItemPopup(const Layers& layers, ItemGrid& inventoryGrid);

} // namespace scene
