#pragma once

#include "game/core/Core.h"

namespace game {

/// A coin, orb or gem that jumps out, waits and flies to its counter. The gold that it carries is credited exactly
/// once: on arrival, or earlier if the game quits or the pool needs the pickup again.
class GoldDrop : public Component {
public:
    /// The first step is a local position.
    void SetUp(Vec2 firsrtStepPosition, Object& targetTransform, float quantity);

private:
    void OnFrame() override;
    void OnQuit() override { Credit(); }
    void Credit();

    float _quantity = 0;
    bool _isMoving = false;
    Ref<Object> _targetTransform;
};

} // namespace game
