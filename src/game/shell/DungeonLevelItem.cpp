/*
 * Draws a floor's card from the record it is handed and reports a press to the dungeon popup by
 * id. The card changes no state itself: its marks move when the popup answers with fresh records.
 */
#include "game/shell/DungeonLevelItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/shell/DungeonPopupManager.h"

namespace game {

DungeonLevelItem::DungeonLevelItem(Links links) : _links(links) {
    ListenAlone(_links.buttonClick.onClick, [this] { OnSetupChangeStateButton(); });
}

void DungeonLevelItem::SetupUI(const DungeonLevelItemProperty& property) {
    _idLevel = property.Id;
    // Ids count from 0 and labels from 1, so id 0 reads "1".
    _links.levelText.SetText(std::to_string(_idLevel + 1));
    SetupState(property);
}

void DungeonLevelItem::SetupState(const DungeonLevelItemProperty& property) {
    _links.lockMark.SetActive(property.IsUnlock == 0);
    _links.selectedMark.SetActive(property.State == 1);
}

void DungeonLevelItem::OnSetupChangeStateButton() const {
    log::Info("id item level {}", _idLevel);
    DungeonPopupManager::Instance().OnChangeStateButtonLevelItem(_idLevel);
}

} // namespace game
