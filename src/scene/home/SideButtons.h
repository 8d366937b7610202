#pragma once

#include "scene/kit/Places.h"

/// The column of round buttons at the left of the home screen.
namespace scene::side {

constexpr engine::Anchors kMissions = kit::TopLeft(84, 368, 100, 100);
constexpr engine::Anchors kIdle = kit::TopLeft(84, 494, 100, 100);
constexpr engine::Anchors kBag = kit::TopLeft(84, 620, 100, 100);

} // namespace scene::side
