/*
 * Passes the inventory on to the merge grid and hides the merge screen on Back; it keeps no items
 * itself.
 */
#include "game/equipment/MergeItemPopupManager.h"

#include "game/equipment/MergeItemScrollView.h"
#include "game/widgets/AudioManager.h"

namespace game {

void MergeItemPopupManager::InitScrollContent(const ItemList& list) {
    _mergeItemScrollView.InitContent(list);
}

void MergeItemPopupManager::OnBackClickEvent() {
    PlayClick();
    Owner().SetActive(false);
}

} // namespace game
