#include "scene/battle/Backgrounds.h"

namespace scene {

Backgrounds BuildBackgrounds(const Layers& layers) {
    Object& pixels = kit::Pixels(layers.scenery);
    return {&kit::Scenery(pixels, "field/top"), &kit::Scenery(pixels, "field/middle"),
            &kit::Scenery(pixels, "field/bottom")};
}

} // namespace scene
