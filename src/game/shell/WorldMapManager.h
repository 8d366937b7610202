#pragma once

#include "game/core/SingleInstance.h"
#include "game/shell/DungeonMapItem.h"

namespace game {

/// The world map's panel, which shows either the drawn map or the list of dungeons.
class WorldMapManager : public Component, public SingleInstance<WorldMapManager> {
public:
    /// By `DungeonId`.
    using Entries = std::array<DungeonMapItem*, kDungeonCount>;

    struct Links {
        /// The map view, then the dungeon view.
        std::array<Object*, 2> listPopup;
        Entries listDungeonItem;
        Button& buttonWorldMap;
        Button& buttonDungeon;
    };
    explicit WorldMapManager(Links links) : _links(links) {}

    const Entries& ListDungeonItem() const { return _links.listDungeonItem; }

private:
    void OnCreate() override;
    void OnInitDungeonMapProperty();
    void OnSetupClickButtonWorldMap() { ShowView(true); }
    void OnSetupClickButtonDungeon() { ShowView(false); }
    void ShowView(bool isMap);

    Links _links;
};

} // namespace game
