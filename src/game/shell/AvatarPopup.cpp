/*
 * Numbers the avatar tiles by their position and frames the one at selectedIndex.
 */
#include "game/shell/AvatarPopup.h"

#include "game/shell/ItemAvt.h"

namespace game {

// Setting selectedIndex redraws nothing until this runs again.
void AvatarPopup::onSetupAvt() {
    for (int position = 0; position < _links.avtContainer.ChildCount(); ++position) {
        auto& tile = _links.avtContainer.Child(position).Require<ItemAvt>();
        tile.onUpdateIdAvt(position);
        tile.ShowFrames(position == selectedIndex);
    }
}

void AvatarPopup::onBtnCloseAvtPopup() {
    Owner().SetActive(false);
}

} // namespace game
