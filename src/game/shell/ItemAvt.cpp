/*
 * Passes a tile's id to the avatar popup when an unlocked tile is pressed, and shows the chosen
 * and lock frames on request. A press on a locked tile does nothing, not even click.
 */
#include "game/shell/ItemAvt.h"

#include "game/shell/AvatarPopup.h"
#include "game/widgets/AudioManager.h"

namespace game {

void ItemAvt::onChooseAvt() {
    if (_links.isLock) {
        return;
    }
    PlayClick();
    _links.avtPopup.selectedIndex = _idAvt;
    _links.avtPopup.onSetupAvt();
}

void ItemAvt::onUpdateIdAvt(int id) {
    _idAvt = id;
    log::Info("id avt {}", id);
}

void ItemAvt::ShowFrames(bool isChosen) {
    _links.chooseFrame.SetActive(isChosen);
    _links.lockFrame.SetActive(_links.isLock);
}

} // namespace game
