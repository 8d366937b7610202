/*
 * Paints one item's sprites, level text and grade badge into the cell, and switches the covers
 * that lie over it. Each way of drawing an item ends in `Draw`, and they differ in the level text
 * they hand it. The cell keeps its item between calls, so it can be drawn again without being
 * given the item anew. The overlay is separate state: a plain draw leaves it as it was.
 */
#include "game/widgets/ItemObject.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/profile/Ranks.h"

#include <fmt/core.h>

namespace game {

Button& ItemObject::ItemButton() const {
    return *_links.itemButton;
}

void ItemObject::Show(ItemPtr item) {
    ItemInformation = std::move(item);
    SetUpUIForItem();
}

void ItemObject::SetUpUIForItem() {
    // Levels count from 0 in the data and from 1 on screen, so level 0 with a maximum of 9 reads
    // "Lv 1/10".
    Draw(fmt::format("Lv {}/{}", Item().LevelItem + 1, Item().MaxLevelItem + 1));
}

void ItemObject::SetUpUiForItemByLevel(int level) {
    Draw(fmt::format("Lv.{}", level + 1));
}

void ItemObject::SetUiShowUpResourceItem() {
    SetUpUIForItem();
    SetOverlay(Overlay::Greyed);
}

const ItemInformation& ItemObject::Item() const {
    if (!ItemInformation) {
        throw Error(Owner().Address() + " has no item to show");
    }
    return *ItemInformation;
}

void ItemObject::Draw(std::string_view levelText) {
    const ItemVisual& visual = Item().ItemVisual;
    _links.iconItemImage.SetSprite(visual.IconItem);
    _links.typeItemImage.SetSprite(visual.IconTypeItem);
    _links.rankBackgroundItem.SetSprite(visual.RankBackground);
    _links.rankTypeBackground.SetSprite(visual.RankTypeBackground);
    _links.levelText.SetText(levelText);
    CheckGradeOfItem(Item().RankItem);
}

void ItemObject::CheckGradeOfItem(RankItem rankItem) {
    // A grade of 1 is the plain rank and shows no badge, while a grade of 3 shows "2".
    const int grade = RankGrade(rankItem) - 1;
    _links.gradeObject.SetActive(grade > 0);
    if (grade > 0) {
        SetGradeOfItem(rankItem, grade);
    }
}

void ItemObject::SetGradeOfItem(RankItem rank, int grade) {
    // Counted from the group of `Excellent1`, which therefore takes the first sprite. Lower groups
    // have no sprite here, so they must not reach this with a badge to show.
    const int family = GetIndexFromRank(rank) - GetIndexFromRank(RankItem::Excellent1);
    _links.rankGradeImage.SetSprite(At(_links.listGradeSprite, family));
    _links.gradeText.SetText(std::to_string(grade));
}

void ItemObject::SetOverlay(Overlay overlay) {
    _links.hideBackgroundImage.SetActive(overlay != Overlay::None);
    _links.hideIconImage.SetActive(overlay != Overlay::None);
    _links.lockImage.SetActive(overlay == Overlay::Locked);
    _links.chooseImage.SetActive(overlay == Overlay::Chosen);
}

} // namespace game
