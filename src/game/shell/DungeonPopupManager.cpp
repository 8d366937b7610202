/*
 * Keeps a chosen dungeon and a chosen floor and redraws the popup from the two. Opening replaces
 * the dungeon and a pressed card replaces the floor, and both paths end in the same redraw of the
 * cards, the Start cover and the reward preview. OnInitLevelItem has to run before the first Open,
 * because the redraw looks up the floor records that it builds.
 */
#include "game/shell/DungeonPopupManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/shell/DownUIPopupManager.h"
#include "game/shell/WorldMapManager.h"
#include "game/widgets/Slide.h"

#include <cmath>

namespace game {
namespace {

/// The first floor's gold, then its experience.
constexpr std::array kFirstReward{2000, 200};
// Compounds per floor: gold is 2000 on floor 0, 2500 on floor 1 and 3125 on floor 2. Halves round
// away from zero, so experience on floor 2 is 200 * 1.5625 = 312.5, paid as 313.
constexpr double kRewardGrowth = 1.25;

} // namespace

DungeonPopupManager::DungeonPopupManager(Links links) : _links(std::move(links)) {
    ListenAlone(_links.buttonClose.onClick, [this] { OnSetupClickCloseButton(); });
    ListenAlone(_links.buttonStart.onClick, [this] { OnSetupClickStartButton(); });
}

void DungeonPopupManager::OnInitLevelItem() {
    ListDungeonLevelItem floors;
    for (int floor = 0; floor < kFloorCount; ++floor) {
        floors.Property.push_back({.Id = floor, .IsUnlock = floor == 0 ? 1 : 0});
    }
    // Each dungeon gets its own copy of the list, looked up later by its id.
    _listContainerLevelItem.assign(WorldMapManager::Instance().ListDungeonItem().size(), floors);
}

void DungeonPopupManager::Open(const DungeonMapProperty& dungeon) {
    SlideIn(Owner());
    _dungeonMapProperty = dungeon;
    SetupUIMapItem();
}

void DungeonPopupManager::OnChangeStateButtonLevelItem(int id) {
    _floor = id;
    SetupUIButtonLevelItem();
}

void DungeonPopupManager::SetupUIMapItem() {
    _links.nameDungeon.SetText(_dungeonMapProperty.Name);
    _links.descriptionDungeon.SetText(_dungeonMapProperty.Description);
    _links.banner.SetSprite(At(_links.listBannerSprite, _dungeonMapProperty.Id));
    SetupUIButtonLevelItem();
}

void DungeonPopupManager::SetupUIButtonLevelItem() {
    _links.titleDungeon.SetText(fmt::format("Trail hall - {}F", _floor + 1));
    auto& floors = At(_listContainerLevelItem, _dungeonMapProperty.Id).Property;
    // Rewriting every State leaves exactly one floor marked, even after a switch to a dungeon
    // whose records still mark an older choice.
    for (DungeonLevelItemProperty& floor : floors) {
        floor.State = floor.Id == _floor ? 1 : 0;
        At(_links.dungeonLevelItems, floor.Id)->SetupUI(floor);
    }
    _links.buttonDisableStart.SetActive(At(floors, _floor).IsUnlock == 0);
    InitResourceReward();
}

void DungeonPopupManager::InitResourceReward() {
    // Without this, each redraw would add another tile beside the old one.
    _links.container.DestroyChildren();
    const std::optional<MeditateItemProperty> reward = Reward();
    _links.noRewardNote.SetActive(!reward);
    if (reward) {
        Instantiate(_links.previewTile, _links.container).OnSetupUI(*reward);
    }
}

std::optional<MeditateItemProperty> DungeonPopupManager::Reward() const {
    const DungeonId dungeon = _dungeonMapProperty.Id;
    // The reward and picture tables have two entries and none for this id, so the return has to
    // come before the lookups.
    if (dungeon == DungeonId::Equipment) {
        return std::nullopt;
    }
    return MeditateItemProperty{
        .Amount = static_cast<int>(std::lround(At(kFirstReward, dungeon) * std::pow(kRewardGrowth, _floor))),
        .SpriteItem = At(_links.listImgSprite, dungeon),
        .SpriteRank = _links.frameSprite};
}

void DungeonPopupManager::OnSetupClickCloseButton() {
    SlideOut(Owner());
}

void DungeonPopupManager::OnSetupClickStartButton() {
    _links.run.Begin(_dungeonMapProperty.Id, Reward());
    SlideOut(Owner());
    _links.downUIPopupManager.OnClickWorldMapButton();
}

} // namespace game
