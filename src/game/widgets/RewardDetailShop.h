#pragma once

#include "engine/Template.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/widgets/RewardTiles.h"

#include <array>

namespace game {

/// The one reward popup. It grants nothing: a feature makes its grant, calls `Show`, then adds tiles, which pile up
/// until the popup is closed. A feature that adds tiles over time starts its routine on the popup, so that closing
/// ends it.
class RewardDetailShop : public Component, public SingleInstance<RewardDetailShop> {
public:
    struct Links {
        Label& titleText;
        Object& containerReward;
        /// The window onto the grid, which follows the newest tile.
        ScrollView& scroll;
        Template<SubItemReward> resourceTile;
        Template<ItemRewardObject> itemCard;
        Template<ItemRewardNoLvlObject> itemCardNoLevel;
        Template<MeditateObject> amountTile;
        /// Gold, then gems.
        std::array<Sprite, 2> resourceItemSprite;
        std::array<Sprite, 2> resourceItemSpriteFrame;
        Object& containerDragonChestx10;
        /// What a ten-draw is celebrated with, in that container.
        Template<Object> tenDrawEffect;
        Object& blockUI;
    };

    static constexpr int kColumns = 4;
    static constexpr float kTileSize = 160;
    static constexpr float kTileGap = 25;
    static constexpr float kLeastHeight = 430;
    /// How many results of a ten-draw it has room for.
    static constexpr int kListItemRewardCount = 10;

    explicit RewardDetailShop(Links links) : _links(std::move(links)) {}

    void Show() { Owner().SetActive(true); }
    /// While it is blocked, no press reaches it or closes it.
    void SetBlocked(bool blocked) { _links.blockUI.SetActive(blocked); }

    void InitItemRewardObject(const ItemRewardProperty& property);
    void InitItemRewardNoLevel(const ItemRewardProperty& property);
    void OnInitRewardItemMeditate(const MeditateItemProperty& property);
    void RewardItemAfterMergeAll(std::vector<ItemRewardProperty> properties);
    /// The objects are the popup's from here on, and appear one by one.
    void OnRefundAfterDownGrade(std::vector<Ref<Object>> objects);
    /// Marks the opening as a ten-draw's.
    void InitItemRewardNoLevel1();
    /// Makes room ahead for tiles that will arrive one by one.
    void CalculateNewHeightContainReward(int count);

    /// These two show the popup themselves.
    void OnClaimDailyMission();
    void OnClaimWeeklyMission();

    // These five look their texts up by `amountOfItem`.
    void OnClaimChestDaily();
    void OnClaimChestWeekly();
    // NOLINTBEGIN(readability-identifier-naming)
    void onBtnOpenContainerCoinExchange();
    void onBtnOpenContainerGemExchange();
    void onOpenContainerStarterPack();

    void onBtnClose();
    // NOLINTEND(readability-identifier-naming)

    /// A price in gems or money, or a mission chest's band.
    float amountOfItem = 0;

private:
    enum class TypeContainer { Gold, Ruby };

    void OnShow() override { ResetRewardContent(); }
    void OnHide() override;
    void OnLateFrame() override;
    void ResetRewardContent();

    template <class Tile>
    Tile& AddTile(const Template<Tile>& tile);
    void MakeRoom();
    void InitResource(TypeContainer type, std::string_view text);
    void InitResourceItem(TypeContainer type, std::string_view text);
    Routine GenerateResourceItems(std::string_view goldText, std::string_view gemText);
    Routine ShowUpItem(std::vector<ItemRewardProperty> properties);
    Routine RefundAfterDownGrade(std::vector<Ref<Object>> objects);

    Links _links;
    int _expectedTiles = 0;
    bool _hasNewTile = false;
};

} // namespace game
