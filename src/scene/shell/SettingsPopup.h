#pragma once

#include "scene/home/TopBar.h"

namespace game {
class DownUIPopupManager;
}

namespace scene {

/// The settings panel, its avatar picker, and the cog in the top bar that opens it.
void BuildSettingsPopup(const Layers& layers, const TopBar& topBar, DownUIPopupManager& navigation,
                        std::string feedbackUrl);

} // namespace scene
