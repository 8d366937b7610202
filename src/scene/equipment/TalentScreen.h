#pragma once

#include "scene/Layers.h"

namespace scene {

/// The framed lower half of the training ground. The hero cards' board hides the trees' by lying exactly over it.
Object& BuildTrainingBoard(Object& screen, std::string title);

/// The shown hero on the dais with stars, stats and abilities, and their tree on the board below.
void BuildTalentScreen(Object& parent);

} // namespace scene
