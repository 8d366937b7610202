#pragma once

#include "scene/Layers.h"

namespace scene {

/// The bag of currencies, and its button on the home screen.
void BuildBagPopup(const Layers& layers);

} // namespace scene
