/*
 * Shapes progress with simple polynomials, each curve running from 0 at the start to 1 at the end.
 */
#include "engine/animation/Ease.h"

#include <algorithm>

namespace engine {

float Eased(Ease ease, float share) {
    constexpr float kOvershoot = 1.70158F;
    const float done = std::clamp(share, 0.F, 1.F);
    const float left = 1 - done;
    switch (ease) {
    case Ease::Smooth:
        return done * done * (3 - 2 * done);
    case Ease::In:
        return done * done;
    case Ease::Out:
        return 1 - left * left;
    case Ease::Back:
        // Halfway, the bracket is about -0.351, so the result is about 1.088.
        return 1 - left * left * (left - kOvershoot * done);
    case Ease::Step:
        return done < 1 ? 0 : 1;
    case Ease::Linear:
        break;
    }
    return done;
}

} // namespace engine
