#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/shell/DungeonLevelItem.h"
#include "game/shell/DungeonRun.h"

namespace game {

class DownUIPopupManager;

/// The popup in which a dungeon's floor is chosen and its run started. The floor chosen last stays chosen in every
/// dungeon. Only the first is playable, and nothing is saved.
class DungeonPopupManager : public Component, public SingleInstance<DungeonPopupManager> {
public:
    static constexpr int kFloorCount = 20;

    struct Links {
        Button& buttonClose;
        Button& buttonStart;
        Label& titleDungeon;
        Label& nameDungeon;
        Label& descriptionDungeon;
        Image& banner;
        /// By `DungeonId`.
        std::array<Sprite, kDungeonCount> listBannerSprite;
        /// Holds the preview of the reward.
        Object& container;
        Template<MeditateObject> previewTile;
        Object& noRewardNote;
        /// Covers Start while the chosen floor is locked.
        Object& buttonDisableStart;
        Sprite frameSprite;
        /// Gold, then experience.
        std::array<Sprite, 2> listImgSprite;
        std::array<DungeonLevelItem*, kFloorCount> dungeonLevelItems;
        DungeonRun& run;
        DownUIPopupManager& downUIPopupManager;
    };
    explicit DungeonPopupManager(Links links);

    void OnInitLevelItem();
    void Open(const DungeonMapProperty& dungeon);
    /// Chooses a floor, counted from 0.
    void OnChangeStateButtonLevelItem(int id);

private:
    void OnSetupClickCloseButton();
    void OnSetupClickStartButton();
    void SetupUIMapItem();
    void SetupUIButtonLevelItem();
    void InitResourceReward();
    /// That of the chosen floor. The Equipment Dungeon has none.
    std::optional<MeditateItemProperty> Reward() const;

    Links _links;
    std::vector<ListDungeonLevelItem> _listContainerLevelItem;
    DungeonMapProperty _dungeonMapProperty;
    int _floor = 0;
};

} // namespace game
