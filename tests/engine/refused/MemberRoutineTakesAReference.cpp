// Refused: a routine outlives the call that makes it
// A member routine reaches its own component through `this`, but never another object by reference.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

struct Chaser : Component {
    Routine Chase(const Object& target) {
        for (;;) {
            Owner().SetLocalPosition(target.LocalPosition());
            co_await NextFrame();
        }
    }
};

} // namespace engine
