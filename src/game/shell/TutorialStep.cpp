/*
 * Forwards the click of the target's button as the step's own signal, and ties its optional
 * message to being attached and destroyed.
 */
#include "game/shell/TutorialStep.h"

#include "engine/widgets/Button.h"

namespace game {

void TutorialStep::OnAttach() {
    ShowMessage(true);
    Listen(Owner().Require<Button>().onClick, [this] { onTargetClicked(); });
}

void TutorialStep::OnDestroy() {
    ShowMessage(false);
}

void TutorialStep::ShowMessage(bool isShown) const {
    if (links.messageObject != nullptr) {
        links.messageObject->SetActive(isShown);
    }
}

} // namespace game
