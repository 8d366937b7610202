#pragma once

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/animation/Ease.h"

#include <vector>

namespace engine {

class Object;

/// A sequence of timed steps, run by `Component::Start` and stopped like a routine.
class Tween {
public:
    /// Moves the object of the component that runs the tween.
    Tween& MoveLocal(Vec2 to, float seconds, Ease ease = Ease::Out);
    /// Calls `apply` every frame with the eased share of the way, ending on 1.
    Tween& Blend(float seconds, Ease ease, std::function<void(float)> apply);
    Tween& Interval(float seconds);
    Tween& Call(std::function<void()> action);

private:
    friend class Component;

    struct Step {
        float seconds = 0;
        Ease ease = Ease::Linear;
        std::function<void(float)> apply;
        std::optional<Vec2> moveTo;
    };
    static Routine Run(std::vector<Step> steps, Ref<Object> object);

    std::vector<Step> _steps;
};

} // namespace engine
