#include "game/shell/TutorialStep.h"

#include "engine/widgets/Button.h"

namespace game {

void TutorialStep::OnAttach() {
    ShowMessage(true);
    _button = Owner().Require<Button>();
    _listener = _button->onClick.Add([this] { onTargetClicked(); });
}

void TutorialStep::OnDestroy() {
    ShowMessage(false);
    if (_button) {
        _button->onClick.Remove(_listener);
    }
}

void TutorialStep::ShowMessage(bool isShown) const {
    if (links.messageObject != nullptr) {
        links.messageObject->SetActive(isShown);
    }
}

} // namespace game
