#pragma once

#include "game/core/Core.h"

namespace game {

/// The hero or an enemy, as an onlooker sees it.
class Unit : public Component {
public:
    /// "Hero", or an enemy's pool tag.
    virtual std::string_view KindName() const = 0;
    /// Empty until the unit has a state.
    virtual std::string_view StateName() const = 0;
    virtual float CurrentHealth() const = 0;
};

} // namespace game
