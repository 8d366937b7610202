#pragma once

#include "engine/Component.h"
#include "game/profile/ItemInformation.h"

namespace game {

/// A cell that shows an item, as the profile sees it: the item, and the object that is on while the cell is shown.
class ItemHolder : public engine::Component {
public:
    ItemPtr ItemInformation; // NOLINT(readability-identifier-naming)
};

} // namespace game
