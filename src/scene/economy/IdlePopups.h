#pragma once

#include "scene/Layers.h"

namespace scene {

/// The idle earnings with their home button, their explanation and the quick earnings.
void BuildIdlePopups(const Layers& layers);

} // namespace scene
