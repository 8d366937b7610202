/*
 * Turns reward data into the pictures and texts of tiles. An item is first reduced to an
 * `ItemRewardProperty`, which the cards with and without a level both draw from. `MeditateObject`
 * fills its frame, icon and amount in a single call, where `SubItemReward` takes them in two.
 */
#include "game/widgets/RewardTiles.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <fmt/core.h>

namespace game {

// `BackgroundIcon` lies behind the type icon and `BackgroundItem` behind the item. The levels
// still count from 0 here.
ItemRewardProperty::ItemRewardProperty(const ItemInformation& item)
    : BackgroundIcon(item.ItemVisual.RankTypeBackground),
      BackgroundItem(item.ItemVisual.RankBackground),
      IconType(item.ItemVisual.IconTypeItem),
      IconItem(item.ItemVisual.IconItem),
      CurrentLevel(item.LevelItem),
      MaxLevel(item.MaxLevelItem) {}

void ItemRewardNoLvlObject::SetUI(const ItemRewardProperty& property) {
    _links.backgroundType.SetSprite(property.BackgroundIcon);
    _links.backgroundItem.SetSprite(property.BackgroundItem);
    _links.iconType.SetSprite(property.IconType);
    _links.iconItem.SetSprite(property.IconItem);
}

void ItemRewardObject::SetUI(const ItemRewardProperty& property) {
    ItemRewardNoLvlObject::SetUI(property);
    // Level 4 with a maximum of 9 reads "5/10".
    _levelText.SetText(fmt::format("{}/{}", property.CurrentLevel + 1, property.MaxLevel + 1));
}

void SubItemReward::SetUI(const Sprite& frame, const Sprite& icon) {
    _links.subItemFrame.SetSprite(frame);
    _links.subItemIcon.SetSprite(icon);
}

void SubItemReward::ModifyQuanityResourceText(std::string_view text) {
    _links.subItemText.SetText(text);
}

void MeditateObject::OnSetupUI(const MeditateItemProperty& property) {
    SetUI(property.SpriteRank, property.SpriteItem);
    ModifyQuanityResourceText(fmt::format("x{}", property.Amount));
}

} // namespace game
