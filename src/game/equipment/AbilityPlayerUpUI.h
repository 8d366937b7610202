#pragma once

#include "game/core/Core.h"

namespace game {

/// A stat panel: the hero's attack and maximum health, rounded down.
class AbilityPlayerUpUI : public Component {
public:
    struct Links {
        Label& attackAbility;
        Label& healthAbility;
    };
    explicit AbilityPlayerUpUI(Links links) : _links(links) {}

    void UpdateAttackAbility(float bonus);
    void UpdateHealthAbility(float bonus);

private:
    Links _links;
};

} // namespace game
