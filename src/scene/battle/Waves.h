#pragma once

#include "scene/Layers.h"

namespace scene {

struct TopBar;

/// The waves that surround the hero, with the map's bar and level notice, and his experience and item drops.
void BuildWaves(const Layers& layers, const TopBar& topBar, Object& hero);

} // namespace scene
