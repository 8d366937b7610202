#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace engine {

/// Random numbers that depend on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Both ends are possible.
    float Range(float min, float max);
    /// A point inside the unit sphere, seen from the front.
    Vec2 InsideUnitSphere();
    /// A fresh key to sort by for a shuffle. No key comes twice.
    std::uint64_t UniqueKey();

private:
    std::uint64_t _state;
};

} // namespace engine
