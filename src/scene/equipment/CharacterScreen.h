#pragma once

#include "game/equipment/AbilityPlayerUpUI.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "scene/Layers.h"

namespace scene {

struct CharacterScreen {
    /// What is slid in and out. It must stay active, because only a shown slot counts towards the hero's stats.
    Object& root;
    /// The size of the screen, and free below y = 905.
    Object& content;
    ItemPlayerEquip& slots;
};

/// The hero on his pedestal between his six slots, over his attack and health. It starts slid out.
CharacterScreen BuildCharacterScreen(const Layers& layers, AbilityPlayerUpUI& homeStats);

} // namespace scene
