#pragma once

#include "game/core/Core.h"
#include "game/shell/DungeonMapProperty.h"

namespace game {

/// A dungeon's entry on the world map, which opens the dungeon popup.
class DungeonMapItem : public Component {
public:
    struct Links {
        Button& buttonAttack;
    };
    explicit DungeonMapItem(Links links);

    void OnSetupPropertyClickButton() const;

    DungeonMapProperty ItemProperty; // NOLINT(readability-identifier-naming)
};

} // namespace game
