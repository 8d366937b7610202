#pragma once

#include "game/shell/DownUIPopupManager.h"
#include "scene/Layers.h"

namespace scene {

/// Each fills the screen while it is open.
struct TabPanels {
    Object& shop;
    Object& character;
    Object& play;
    Object& talent;
    Object& worldMap;
};

struct Navigation {
    DownUIPopupManager& manager;
    /// By `Tab`.
    std::array<Button*, kTabCount> buttons;
};

/// The bar of five tabs at the foot of the screen. It slides every panel out.
Navigation BuildNavigation(const Layers& layers, const TabPanels& panels);

} // namespace scene
