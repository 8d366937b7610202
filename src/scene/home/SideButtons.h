#pragma once

#include "scene/kit/Places.h"

/// The column of round buttons at the left of the home screen.
namespace scene::side {

constexpr engine::Anchors kMissions = kit::TopLeft(88, 372, 100, 100);
constexpr engine::Anchors kIdle = kit::TopLeft(88, 516, 100, 100);
constexpr engine::Anchors kBag = kit::TopLeft(88, 660, 100, 100);

} // namespace scene::side
