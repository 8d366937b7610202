#pragma once

#include "scene/kit/Places.h"

/// The row of round buttons under the map's bar, at the left of the home screen. It lies above the sky over the
/// field, so that nothing of the fight goes under it.
namespace scene::side {

constexpr engine::Anchors kMissions = kit::TopLeft(96, 352, 100, 100);
constexpr engine::Anchors kIdle = kit::TopLeft(256, 352, 100, 100);
constexpr engine::Anchors kBag = kit::TopLeft(416, 352, 100, 100);

} // namespace scene::side
