// Refused: a routine outlives the call that makes it
// A routine that would go on reaching a component that may be destroyed before it ends.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

Routine Blink(Component* popup, int times) {
    for (int blink = 0; blink < times; ++blink) {
        popup->Owner().SetActive(blink % 2 == 0);
        co_await Seconds(0.5);
    }
}

} // namespace engine
