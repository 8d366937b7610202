#pragma once

#include "scene/Layers.h"

namespace scene {

/// The row under the battlefield: Left, the skill bar, Auto and Right.
struct ControlRow {
    Button& left;
    Button& right;
    Button& automatic;
    /// Slides the switch by the boolean "IsAuto".
    Animator& autoSwitch;
};

ControlRow BuildControlRow(const Layers& layers);

} // namespace scene
