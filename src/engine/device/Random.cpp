/*
 * Derives whole numbers, fractions and points from one stream of 64-bit keys. Every draw advances
 * the shared state, so the order and number of calls decide what later calls return.
 */
#include "engine/device/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened before subtracting, because the span between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(UniqueKey() % count));
}

float Random::Range(float min, float max) {
    constexpr std::uint64_t kSteps = (1U << 24U) - 1;
    // The mask is also the divisor, so 24 set bits give exactly 1.
    const double share = static_cast<double>(UniqueKey() & kSteps) / kSteps;
    return static_cast<float>(min * (1 - share) + max * share);
}

Vec2 Random::InsideUnitSphere() {
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        // Points outside the sphere are drawn again; z counts here and is then dropped.
        if (x * x + y * y + z * z <= 1) {
            return {x, y};
        }
    }
}

// SplitMix64. The step is odd and the mixing can be undone, so every 64-bit number comes exactly once.
std::uint64_t Random::UniqueKey() {
    _state += 0x9e3779b97f4a7c15;
    std::uint64_t key = _state;
    key = (key ^ (key >> 30U)) * 0xbf58476d1ce4e5b9;
    key = (key ^ (key >> 27U)) * 0x94d049bb133111eb;
    return key ^ (key >> 31U);
}

} // namespace engine
