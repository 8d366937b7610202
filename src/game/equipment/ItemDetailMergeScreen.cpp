/*
 * Shows an item through the linked `ItemSummary`, with "Level:" passed along as text, and hides
 * its own object on close.
 */
#include "game/equipment/ItemDetailMergeScreen.h"

#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemSummary.h"

namespace game {

void ItemDetailMergeScreen::SetUpDetail(const ItemPtr& item) {
    _summary.Show(item, "Level:");
}

void ItemDetailMergeScreen::OnClosePopup() {
    PlayClick();
    Owner().SetActive(false);
}

} // namespace game
