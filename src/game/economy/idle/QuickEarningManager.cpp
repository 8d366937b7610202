#include "game/economy/idle/QuickEarningManager.h"

#include "engine/widgets/Button.h"

namespace game {

void QuickEarningManager::OnButtonClose() {
    for (Button* button : {&_links.buttonClose, &_links.buttonCancle, &_links.buttonBackground}) {
        button->onClick.Set([this] { OnSetupClose(); });
    }
}

void QuickEarningManager::OnSetupClose() {
    _links.container.DestroyChildren();
    Owner().SetActive(false);
}

} // namespace game
