// Refused: a listener needs an owner that it goes with
// A component that hears a button with a listener that nothing cuts off, so that a press after the component is
// gone would reach it.
#include "engine/Component.h"
#include "engine/widgets/Button.h"

namespace engine {

struct Hearer : Component {
    explicit Hearer(Button& button) {
        button.onClick.Add([this] { ++presses; });
    }
    int presses = 0;
};

} // namespace engine
