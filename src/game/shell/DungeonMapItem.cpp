/*
 * Hands the item's own dungeon record to the shared dungeon popup when its attack button is
 * pressed, so one popup can serve several entries.
 */
#include "game/shell/DungeonMapItem.h"

#include "engine/widgets/Button.h"
#include "game/shell/DungeonPopupManager.h"

namespace game {

DungeonMapItem::DungeonMapItem(Links links) {
    ListenAlone(links.buttonAttack.onClick, [this] { OnSetupPropertyClickButton(); });
}

void DungeonMapItem::OnSetupPropertyClickButton() const {
    DungeonPopupManager::Instance().Open(ItemProperty);
    log::Info("dungeon map property {}", static_cast<int>(ItemProperty.Id));
}

} // namespace game
