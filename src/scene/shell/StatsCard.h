#pragma once

#include "scene/Layers.h"

namespace scene {

/// The Play tab's panel: a card over the sky, which leaves the rest of the home screen in use.
Object& BuildStatsCard(const Layers& layers);

} // namespace scene
