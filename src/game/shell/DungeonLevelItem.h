#pragma once

#include "game/core/Core.h"
#include "game/data/saves/SaveRecords.h"

namespace game {

/// A floor's card in the dungeon popup. All dungeons share one set of cards.
class DungeonLevelItem : public Component {
public:
    struct Links {
        Object& lockMark;
        Object& selectedMark;
        Label& levelText;
        Button& buttonClick;
    };
    explicit DungeonLevelItem(Links links);

    void SetupUI(const DungeonLevelItemProperty& property);

private:
    void SetupState(const DungeonLevelItemProperty& property);
    void OnSetupChangeStateButton() const;

    Links _links;
    int _idLevel = 0;
};

} // namespace game
