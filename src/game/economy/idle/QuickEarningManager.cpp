/*
 * Gives three buttons the same closing step, which empties the row of tiles and hides the object
 * that this component sits on.
 */
#include "game/economy/idle/QuickEarningManager.h"

#include "engine/widgets/Button.h"

namespace game {

void QuickEarningManager::OnButtonClose() {
    for (Button* button : {&_links.buttonClose, &_links.buttonCancle, &_links.buttonBackground}) {
        ListenAlone(button->onClick, [this] { OnSetupClose(); });
    }
}

void QuickEarningManager::OnSetupClose() {
    _links.container.DestroyChildren();
    Owner().SetActive(false);
}

} // namespace game
