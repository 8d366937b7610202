/*
 * Handles the clicks of the inventory panel. Sorting steps through a fixed table of modes and
 * hands the chosen method to PlayerProfile, while the power tab and the merge button reach their
 * screens through the singletons HeroManager and MergeItemPopupManager. The state that changes
 * here is the index of the current sort mode.
 */
#include "game/equipment/ListItemPanelController.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/equipment/HeroManager.h"
#include "game/equipment/MergeItemPopupManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/Slide.h"

namespace game {
namespace {

constexpr Color kActiveColorName = Color::Hex(0xC7A339);
constexpr Color kNotActiveColorName = Color::Hex(0x6E8288);

// Ties a button label to the profile method that sorts that way, so that one index picks both.
struct SortMode {
    std::string_view name;
    void (PlayerProfile::*sort)();
};

constexpr std::array<SortMode, 3> kListSortEvent{{
    {"By Rank", &PlayerProfile::SortListItemInformationByRank},
    {"By Level", &PlayerProfile::SortListItemInformationByLevel},
    {"By Type", &PlayerProfile::SortListItemInformationByType},
}};

} // namespace

void VisualIemPopupButton::SetVisualForButton(const Sprite& sprite, Color color) const {
    buttonImage.SetSprite(sprite);
    nameButton.SetColor(color);
}

void ListItemPanelController::OnClickListItemButton() {
    PlayClick();
    ShowListItemPage();
}

// Shared by the creation call and the tab's click, so that creating the panel plays no click
// sound.
void ListItemPanelController::ShowListItemPage() {
    _links.listItemPopup.SetActive(true);
    _links.listItemButton.SetVisualForButton(_links.listSpriteButton[0], kNotActiveColorName);
    _links.powerButton.SetVisualForButton(_links.listSpriteButton[1], kActiveColorName);
}

void ListItemPanelController::OnClickPowerPopupButton() {
    PlayClick();
    log::Info("Click Popup Button");
    HeroManager& heroes = HeroManager::Instance();
    SlideIn(heroes.TalentScreen());
    heroes.OnchangeUITalentAwake();
}

void ListItemPanelController::OnClickSortButton() {
    PlayClick();
    // Wraps after the last of the three modes: from index 0 the clicks give 1, 2 and 0, so the
    // first one switches to By Level.
    _indexNameSortButton = (_indexNameSortButton + 1) % kListSortEvent.size();
    _links.nameSortButton.SetText(At(kListSortEvent, _indexNameSortButton).name);
    InvokeCurrentSortEvent();
}

void ListItemPanelController::OnOpenMergePopup() {
    PlayClick();
    MergeItemPopupManager& merge = MergeItemPopupManager::Instance();
    merge.Owner().SetActive(true);
    merge.InitScrollContent(PlayerProfile::Instance().ListItemInformation());
}

void ListItemPanelController::InvokeCurrentSortEvent() {
    PlayerProfile::Instance().SortBy(At(kListSortEvent, _indexNameSortButton).sort);
}

} // namespace game
