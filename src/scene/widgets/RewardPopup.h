/*
 * Declares the call that builds the reward popup from the layers.
 */
#pragma once

#include "scene/Layers.h"

namespace scene {

void BuildRewardPopup(const Layers& layers);

} // namespace scene
