#pragma once

#include "engine/Object.h"

namespace engine {

/// A component that answers the pointer, which makes its object a control. A press goes to every handler of the
/// nearest control at or above the object that was hit.
class PointerHandler : public Component {
public:
    /// A control with an unusable handler takes presses and passes them to none of its handlers.
    virtual bool IsUsable() const { return true; }

protected:
    void OnAttach() override { Owner().blocksPointer = true; }

    virtual void OnPointerDown() {}
    /// The press is over, wherever the pointer is: released, or cancelled by a drag, by hiding or by a pause.
    virtual void OnPointerUp() {}
    /// The pressed pointer has left the control.
    virtual void OnPointerExit() {}
    /// Released on the control, after `OnPointerUp`.
    virtual void OnClick() {}

private:
    friend class Pointer;
};

} // namespace engine
