#pragma once

#include "scene/Layers.h"

namespace scene {

/// The daily and the weekly missions. The answer is the home screen's button that opens them.
Button& BuildMissionsPopup(const Layers& layers);

} // namespace scene
