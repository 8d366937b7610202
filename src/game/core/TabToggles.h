#pragma once

#include "game/core/SingleInstance.h"

namespace game {

/// The door through which other screens press the navigation's tabs. Pressing an open tab closes it.
class TabToggles : public SingleInstance<TabToggles> {
public:
    virtual void OnClickShopButton() = 0;
    virtual void OnClickCharacterButton() = 0;
    virtual void OnClickPlayGameButton() = 0;

protected:
    ~TabToggles() = default;
};

} // namespace game
