#pragma once

#include "game/startup/SQLiteDataBase.h"
#include "scene/home/AbilityCards.h"
#include "scene/shell/Navigation.h"

namespace scene {

/// The padlocks, the spotlight, the old master and the steps. It points at the other screens, so it is built last.
void BuildTutorial(const Layers& layers, const Navigation& navigation, const AbilityCards& cards,
                   SQLiteDataBase& startUp);

} // namespace scene
