#pragma once

#include "game/widgets/ItemGrid.h"
#include "game/widgets/ItemSummary.h"
#include "scene/kit/Kit.h"

namespace scene {

constexpr Vec2 kItemSummarySize{820, 660};

/// A dark card, centred `y` below the top of its parent. Its labels are "Name", "Kind", "Level", "Bonus" and "UnlockN".
ItemSummary& BuildItemSummary(Object& parent, float y);

/// A sunken tray, at least 1000 wide, of five columns of controls named "ItemN". Empty sockets fill its last rows.
ItemGrid& BuildItemGrid(Object& parent, const Anchors& place);

} // namespace scene
