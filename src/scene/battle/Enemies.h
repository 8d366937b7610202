#pragma once

#include "game/widgets/ObjectPooler.h"
#include "scene/Layers.h"

namespace scene {

/// The pool entries of the four enemy kinds, and the plates in the interface that show the leaders' health.
std::vector<ObjectPooler::Pool> EnemyPools(const Layers& layers);

} // namespace scene
