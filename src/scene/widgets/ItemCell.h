#pragma once

#include "game/widgets/ItemObject.h"
#include "game/widgets/RewardTiles.h"
#include "scene/kit/Kit.h"

// Framed items and amounts. They are drawn for a square of 160 to 176 pixels; for a larger one, scale the object.
namespace scene {

constexpr float kItemCellSize = 168;

/// A control, with the labels "Level" and "Grade".
ItemObject& BuildItemCell(Object& parent, std::string name, const Anchors& place);
/// The same cell for display only: it takes no press.
ItemObject& BuildItemDisplay(Object& parent, std::string name, const Anchors& place);

// Reward tiles, centred in the parent until a layout places them. They spring in, and their labels are "LevelN" and
// "AmountN".
ItemRewardObject& BuildItemCard(Object& parent);
ItemRewardNoLvlObject& BuildItemCardNoLevel(Object& parent);
SubItemReward& BuildResourceTile(Object& parent);
MeditateObject& BuildAmountTile(Object& parent);

} // namespace scene
