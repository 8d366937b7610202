#pragma once

#include <cmath>

namespace game {

/// The nearest whole number; an exact half goes to the even neighbour.
inline float RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

} // namespace game
