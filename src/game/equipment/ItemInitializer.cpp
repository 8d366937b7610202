/*
 * Rebuilds the bag grid and its merge badge from the profile's inventory. MarkChanged sets a flag,
 * and the late frame call turns it into one pass of InitializeItem, which shows the items that are
 * not worn or, early in the tutorial, a single cell. A tap on a cell hands that cell to the detail
 * popup.
 */
#include "game/equipment/ItemInitializer.h"

#include "game/core/Text.h"
#include "game/core/TutorialGates.h"
#include "game/equipment/ItemDetailObject.h"
#include "game/equipment/MergeRules.h"
#include "game/profile/PlayerProfile.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemGrid.h"
#include "game/widgets/ItemObject.h"

namespace game {
namespace {

/// The tutorial's last step on the character screen.
constexpr int kLastSingleCellStep = 10;

} // namespace

ItemInitializer::ItemInitializer(Links links)
    : ItemFactory(std::move(links.sprites)), _grid(links.grid), _notifyImageObject(links.notifyImageObject) {
    Listen(_grid.onCellPressed, [&popup = links.itemDetailObject](const ItemObject& cell) {
        PlayClick();
        popup.SetUpOnOpenPopup(cell);
    });
}

void ItemInitializer::OnLateFrame() {
    // The flag is cleared before the rebuild, so a mark set during it is kept for the next frame.
    if (std::exchange(_isChanged, false)) {
        InitializeItem(PlayerProfile::Instance().ListItemInformation());
    }
}

void ItemInitializer::InitializeItem(const ItemList& listItemInformation) {
    if (TutorialGates::IsRunning() && TutorialGates::Instance().indexStep <= kLastSingleCellStep) {
        InitializeItemInTutorial(listItemInformation);
        log::Info("Is in tutorial");
        return;
    }
    ItemList spare = listItemInformation;
    std::erase_if(spare, [](const ItemPtr& item) { return item->IsWorn(); });
    _grid.Show(spare);

    // The whole inventory is checked, not just the spare items in the grid.
    const bool canMerge = CheckHasMergeCondition(listItemInformation);
    _notifyImageObject.SetActive(canMerge);
    log::Info("Has Merge condition: {}", text::Bool(canMerge));
}

// With a weapon first and a second item behind it, index 1 is shown; a lone weapon is still shown
// from index 0. An empty inventory leaves the grid as it was.
void ItemInitializer::InitializeItemInTutorial(const ItemList& listItemInformation) {
    if (listItemInformation.empty()) {
        return;
    }
    const bool skipsWeapon =
        listItemInformation.size() > 1 && listItemInformation.front()->TypeItem == TypeItem::Weapon;
    _grid.Show({At(listItemInformation, skipsWeapon ? 1 : 0)});
}

bool ItemInitializer::CheckHasMergeCondition(const ItemList& listItemInformation) {
    return !MergeAllGroups(listItemInformation).empty();
}

} // namespace game
