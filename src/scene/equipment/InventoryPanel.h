#pragma once

#include "scene/equipment/CharacterScreen.h"

namespace scene {

/// The lower half of the character screen with the item factory, and the popups that an item opens.
void BuildInventoryPanel(const Layers& layers, const CharacterScreen& character);

} // namespace scene
