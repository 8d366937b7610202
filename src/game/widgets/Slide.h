#pragma once

#include "game/core/Core.h"

namespace game {

// Panels that must keep running while they are closed slide out of view in place of being hidden.

inline void SlideIn(Object& panel) {
    panel.SetOffsetMin({0, 0});
}

inline void SlideOut(Object& panel) {
    panel.SetOffsetMin({3000, 0});
}

} // namespace game
