/*
 * Fills the card from one item: the cell draws the item itself, the labels take its name, type,
 * level and bonus, and the unlock abilities go to their own list. The item's rank decides both the
 * colour of the name and the frame. The item must not be null.
 */
#include "game/widgets/ItemSummary.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/Text.h"
#include "game/widgets/ItemObject.h"
#include "game/widgets/ItemUnlockSkillVisual.h"

namespace game {
namespace {

constexpr Color kBonusColor = Color::Hex(0x82FF43);

} // namespace

void ItemSummary::Show(const ItemPtr& item, std::string_view levelPrefix) {
    _links.itemObject.Show(item);
    SetColorNameItemAndPopup(item->RankItem, item->NameItem);
    _links.nameItemTypeText.SetText(fmt::format("Equipment: {}", Name(item->TypeItem)));
    _links.currentLevelText.SetText(fmt::format("{}{}/{}", levelPrefix, item->LevelItem + 1, item->MaxLevelItem + 1));
    const ItemBonus bonus = item->ItemProperty.BonusAbility;
    // Any bonus other than attack is labelled as HP.
    _links.bonusPropertyText.SetText((bonus.Key == Ability::ATTACK ? "ATK " : "HP ") +
                                     text::Colored(kBonusColor, "+ " + text::General(bonus.Value)));
    _links.itemUnlockSkillVisual.SetUpProperty(item->ItemUnlockAbility, item->RankItem);
}

void ItemSummary::SetColorNameItemAndPopup(RankItem rank, std::string_view name) {
    _links.nameItemText.SetText(RankColored(rank, name));
    // Rank groups count from 1 here, so group 1 takes the first frame.
    _links.popupImage.SetSprite(At(_links.listpopUp, GetIndexFromRank(rank) - 1));
}

} // namespace game
