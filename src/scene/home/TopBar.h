#pragma once

#include "scene/Layers.h"

namespace scene {

/// The parts of the top bar that other screens write to or aim at.
struct TopBar {
    /// The wooden bar, with room for an 88-pixel control at `kit::TopRight(-58, 76, 88, 88)`.
    Object& bar;
    Label& name;
    Label& level;
    Label& exp;
    Slider& expSlider;
    Label& gold;
    Label& gems;
    /// Where pickups fly to.
    Object& goldIcon;
    Object& gemIcon;
    Object& expIcon;
};

/// Also adds the currencies that the bar shows.
TopBar BuildTopBar(const Layers& layers);

} // namespace scene
