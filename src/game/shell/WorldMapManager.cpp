/*
 * One flag decides both halves of the panel: which popup is active and which button is offered,
 * namely the one that leads to the other view.
 */
#include "game/shell/WorldMapManager.h"

#include "engine/widgets/Button.h"

namespace game {

void WorldMapManager::OnCreate() {
    ListenAlone(_links.buttonWorldMap.onClick, [this] { OnSetupClickButtonWorldMap(); });
    ListenAlone(_links.buttonDungeon.onClick, [this] { OnSetupClickButtonDungeon(); });
    ShowView(true);
    OnInitDungeonMapProperty();
}

void WorldMapManager::OnInitDungeonMapProperty() {
    for (const DungeonMapProperty& dungeon : kDungeons) {
        // The slot is chosen by `Id`, not by position in `kDungeons`, so each `Id` must be a valid
        // index below `kDungeonCount`.
        At(_links.listDungeonItem, dungeon.Id)->ItemProperty = dungeon;
        log::Info("list dungeon item {}", dungeon.Name);
    }
}

void WorldMapManager::ShowView(bool isMap) {
    _links.buttonWorldMap.Owner().SetActive(!isMap);
    _links.buttonDungeon.Owner().SetActive(isMap);
    _links.listPopup.front()->SetActive(isMap);
    _links.listPopup.back()->SetActive(!isMap);
}

} // namespace game
