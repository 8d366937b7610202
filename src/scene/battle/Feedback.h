#pragma once

#include "engine/animation/RigView.h"
#include "game/widgets/HealthSlider.h"
#include "game/widgets/ObjectPooler.h"
#include "scene/Layers.h"

namespace scene {

/// Where the pickups fly.
struct PickupTargets {
    Object& gold;
    Object& gems;
    Object& experience;
};

/// The object pool, with the given pools besides those of numbers, sparks and pickups, and the pickups' spawner.
void BuildFeedback(const Layers& layers, const PickupTargets& targets, std::vector<ObjectPooler::Pool> pools);

/// Keeps the floating numbers apart, in view and off the hero's figure. It places them on the screen, so it comes after
/// the camera's follower.
void ArrangeNumbers(const Layers& layers, const RigView& hero);

/// A bar over a unit. Its height above the unit's position and its width are both in world units.
HealthSlider& BuildHealthBar(Object& unit, float height, float width, const Sprite& fill);

} // namespace scene
