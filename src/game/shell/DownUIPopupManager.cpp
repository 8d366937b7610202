/*
 * Opens and closes the tab panels so that opening one closes the one open before. The animators'
 * IsOpen flags are what tells which tab is open.
 */
#include "game/shell/DownUIPopupManager.h"

#include "engine/animation/Animator.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/Slide.h"

namespace game {

void DownUIPopupManager::OnOpenSettingPopup() {
    PlayClick();
    SlideIn(*_settingPopup);
}

void DownUIPopupManager::Toggle(Tab tab) {
    // Read before PlayAnimButton, which changes the flag.
    const bool opens = !IsOpen(tab);
    PlayAnimButton(tab, opens);
    if (opens) {
        CloseAllAside(tab);
    }
}

bool DownUIPopupManager::IsOpen(Tab tab) const {
    return At(_links.listAnimator, tab)->GetBool("IsOpen");
}

void DownUIPopupManager::PlayAnimButton(Tab tab, bool state) {
    PlayClick();
    At(_links.listAnimator, tab)->SetBool("IsOpen", state);
    Object& panel = *At(_links.listPopup, tab);
    if (state) {
        SlideIn(panel);
        panel.SetOffsetMax({0, 0});
    } else {
        SlideOut(panel);
    }
}

// `tab` must be skipped, as its own flag is already set. One closing is enough, since Toggle
// leaves at most one other tab open.
void DownUIPopupManager::CloseAllAside(Tab tab) {
    for (std::size_t position = 0; position < kTabCount; ++position) {
        const auto other = static_cast<Tab>(position);
        if (other != tab && IsOpen(other)) {
            PlayAnimButton(other, false);
            return;
        }
    }
}

} // namespace game
