/*
 * Builds a list of timed steps and plays them in order as a coroutine. Moves, blends, pauses and
 * calls all become the same kind of step, and a call is a blend of no length. The coroutine takes
 * the list by value, so it does not depend on the tween that built it.
 */
#include "engine/animation/Tween.h"

#include "engine/World.h"

namespace engine {

Tween& Tween::MoveLocal(Vec2 to, float seconds, Ease ease) {
    _steps.push_back({.seconds = seconds, .ease = ease, .apply = {}, .moveTo = to});
    return *this;
}

Tween& Tween::Blend(float seconds, Ease ease, std::function<void(float)> apply) {
    _steps.push_back({.seconds = seconds, .ease = ease, .apply = std::move(apply), .moveTo = {}});
    return *this;
}

Tween& Tween::Interval(float seconds) {
    return Blend(seconds, Ease::Linear, {});
}

Tween& Tween::Call(std::function<void()> action) {
    return Blend(0, Ease::Linear, [action = std::move(action)](float /*share*/) { action(); });
}

Routine Tween::Run(std::vector<Step> steps, Ref<Object> object) {
    const World& world = object->GetWorld();
    double start = world.Time();
    for (const Step& step : steps) {
        const Vec2 from = object->LocalPosition();
        for (;;) {
            const double elapsed = world.Time() - start;
            // A step of zero seconds is over at once, which also keeps it away from the division
            // below.
            const bool isOver = elapsed >= step.seconds - kRoundingAllowance;
            const float share = isOver ? 1 : Eased(step.ease, static_cast<float>(elapsed / step.seconds));
            if (step.moveTo) {
                object->SetLocalPosition(Lerp(from, *step.moveTo, share));
            } else if (step.apply) {
                step.apply(share);
            }
            if (isOver) {
                break;
            }
            co_await NextFrame();
        }
        // Counting from the planned end keeps late frames from adding up: a 0.1 second step
        // noticed at 0.12 leaves the next one 0.02 in.
        start += step.seconds;
    }
}

} // namespace engine
