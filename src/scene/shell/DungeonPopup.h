#pragma once

#include "game/shell/DownUIPopupManager.h"
#include "scene/battle/Backgrounds.h"

namespace scene {

/// The popup of floors, and the fade and countdown of the run that it starts.
void BuildDungeonPopup(const Layers& layers, const Backgrounds& backgrounds, DownUIPopupManager& navigation);

} // namespace scene
