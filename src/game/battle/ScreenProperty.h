#pragma once

namespace game {

/// The battlefield's bounds, in world units.
struct ScreenProperty {
    // NOLINTBEGIN(readability-identifier-naming)
    static constexpr float LEFT_SCREEN = -7.2F;
    static constexpr float RIGHT_SCREEN = 7.2F;
    static constexpr float UP_SCREEN = 1.0F;
    static constexpr float DOWN_SCREEN = -0.9F;
    // NOLINTEND(readability-identifier-naming)
};

} // namespace game
