// Refused: a routine is never a lambda
// A lambda's captures are references that the build cannot see, and this one would outlive the count it adds to.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

Ref<RunningRoutine> CountFrames(Component& owner, int& count) {
    return owner.Start([&count]() -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }());
}

} // namespace engine
