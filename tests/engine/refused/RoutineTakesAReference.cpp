// Refused: a routine outlives the call that makes it
// A routine that would go on moving its target after the target is destroyed.
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

Routine Follow(Object& target, float speed) {
    for (;;) {
        target.SetLocalPosition(target.LocalPosition() + Vec2(speed, 0));
        co_await NextFrame();
    }
}

} // namespace engine
