#pragma once

#include "game/widgets/ItemUnlockSkillVisual.h"
#include "scene/kit/Kit.h"

namespace scene {

/// The height at which an item's five lines need no scrolling.
constexpr float kUnlockListHeight = 289;

/// A dark box, at least 640 wide, whose lines are the labels "UnlockN".
ItemUnlockSkillVisual& BuildUnlockList(Object& parent, const Anchors& place);

} // namespace scene
