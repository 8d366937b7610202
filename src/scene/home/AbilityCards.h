#pragma once

#include "game/equipment/AbilityPlayerUpUI.h"
#include "scene/Layers.h"

#include <array>

namespace scene {

struct AbilityCards {
    /// Holds the three cards and is no larger than they are.
    Object& row;
    /// Attack, health, regeneration. A card whose button is not interactable sells nothing.
    std::array<Button*, 3> buttons;
};

/// The wooden board at the foot of the home screen, its cards and their manager.
AbilityCards BuildAbilityCards(const Layers& layers);
/// The home screen's attack and health numbers.
AbilityPlayerUpUI& BuildStatChip(const Layers& layers);

} // namespace scene
