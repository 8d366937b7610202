#pragma once

#include "game/widgets/ObjectPooler.h"
#include "scene/kit/Kit.h"

namespace scene {

/// The pool entries of the four enemy kinds.
std::vector<ObjectPooler::Pool> EnemyPools();

} // namespace scene
