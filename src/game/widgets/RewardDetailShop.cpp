/*
 * Fills the popup's grid with reward tiles, keeps the grid tall enough for them and scrolls to the
 * newest. Tiles made here go through `AddTile`, which raises a flag, and `OnLateFrame` answers it
 * with one scroll for all the tiles of a frame. Refunded objects are hung in the grid directly and
 * raise no flag. Hiding and showing both empty the grid, so the popup must be shown before tiles
 * are added, and `amountOfItem` must be set before a method that looks its text up.
 */
#include "game/widgets/RewardDetailShop.h"

#include "engine/World.h"
#include "engine/widgets/Label.h"
#include "game/profile/Ranks.h"
#include "game/widgets/GoldDropSpawner.h"

#include <algorithm>
#include <span>

namespace game {
namespace {

struct AmountText {
    float key;
    std::string_view text;
};

struct PackTexts {
    float key;
    std::string_view gold;
    std::string_view gems;
};

constexpr auto kCoinExchange = std::to_array<AmountText>({{50, "x10.000"}, {150, "x30.000"}, {500, "x120.000"}});
constexpr auto kGems = std::to_array<AmountText>({{0, "x50"},
                                                  {0.99F, "x100"},
                                                  {4.99F, "x550"},
                                                  {9.99F, "x1.300"},
                                                  {19.99F, "x3.300"},
                                                  {49.99F, "x12.500"},
                                                  {99.99F, "x50.000"}});
constexpr auto kDailyChest = std::to_array<AmountText>({{5, "x5"}, {10, "x10"}, {20, "x20"}});
constexpr auto kWeeklyChest = std::to_array<AmountText>({{5, "x20"}, {10, "x40"}, {20, "x60"}});
constexpr auto kStarterPacks = std::to_array<PackTexts>({{1.99F, "x40.000", "x400"},
                                                         {2.99F, "x50.000", "x500"},
                                                         {3.99F, "x60.000", "x600"},
                                                         {4.99F, "x70.000", "x700"},
                                                         {5.99F, "x80.000", "x800"},
                                                         {6.99F, "x90.000", "x900"}});

constexpr float kCardInterval = 0.1F;
constexpr float kTileInterval = 0.2F;

// The match is exact, so the key must be the very same float: in `kGems`, 4.99F finds "x550",
// while 4.98F finds no row and gets the fallback text.
std::string_view TextFor(std::span<const AmountText> table, float key) {
    const auto row = std::ranges::find(table, key, &AmountText::key);
    return row != table.end() ? row->text : "x50000";
}

} // namespace

template <class Tile>
Tile& RewardDetailShop::AddTile(const Template<Tile>& tile) {
    Tile& added = Instantiate(tile, _links.containerReward);
    // Comes after the tile is in the grid, because the room is worked out from the number of
    // children.
    MakeRoom();
    _hasNewTile = true;
    return added;
}

void RewardDetailShop::InitItemRewardObject(const ItemRewardProperty& property) {
    AddTile(_links.itemCard).SetUI(property);
}

void RewardDetailShop::InitItemRewardNoLevel(const ItemRewardProperty& property) {
    AddTile(_links.itemCardNoLevel).SetUI(property);
}

void RewardDetailShop::OnInitRewardItemMeditate(const MeditateItemProperty& property) {
    AddTile(_links.amountTile).OnSetupUI(property);
}

void RewardDetailShop::RewardItemAfterMergeAll(std::vector<ItemRewardProperty> properties) {
    // Makes the room for the whole batch before the first card, so that the grid does not grow
    // under the cards as they arrive.
    CalculateNewHeightContainReward(static_cast<int>(properties.size()));
    Start(ShowUpItem(std::move(properties)));
}

// Takes the list by value, because the routine runs on after its caller has returned. The first
// card comes at once, and the last of five after 0.4 seconds.
Routine RewardDetailShop::ShowUpItem(std::vector<ItemRewardProperty> properties) {
    for (const ItemRewardProperty& property : properties) {
        InitItemRewardObject(property);
        co_await Seconds(kCardInterval);
    }
}

void RewardDetailShop::OnRefundAfterDownGrade(std::vector<Ref<Object>> objects) {
    _links.titleText.SetText("Refund");
    // They wait inside the grid, so that an early close takes them along.
    for (const Ref<Object>& object : objects) {
        object->SetActive(false);
        object->SetParent(_links.containerReward);
    }
    MakeRoom();
    Start(RefundAfterDownGrade(std::move(objects)));
}

Routine RewardDetailShop::RefundAfterDownGrade(std::vector<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        // Behind whatever has arrived in the meantime.
        object->SetParent(_links.containerReward);
        // Scale and position are set while the object is still hidden, so those it came with are
        // not seen.
        object->SetScale(1);
        object->SetLocalPosition(Vec2(0));
        object->SetActive(true);
        co_await Seconds(kTileInterval);
    }
}

void RewardDetailShop::InitItemRewardNoLevel1() {
    _links.containerDragonChestx10.SetActive(true);
    Instantiate(_links.tenDrawEffect, _links.containerDragonChestx10);
}

void RewardDetailShop::OnClaimDailyMission() {
    // Showing a hidden popup empties its grid, so the tile must come second.
    Show();
    InitResource(TypeContainer::Ruby, "x5");
}

void RewardDetailShop::OnClaimWeeklyMission() {
    Show();
    InitResource(TypeContainer::Ruby, "x20");
}

void RewardDetailShop::OnClaimChestDaily() {
    InitResource(TypeContainer::Ruby, TextFor(kDailyChest, amountOfItem));
}

void RewardDetailShop::OnClaimChestWeekly() {
    InitResource(TypeContainer::Ruby, TextFor(kWeeklyChest, amountOfItem));
}

void RewardDetailShop::onBtnOpenContainerCoinExchange() {
    InitResource(TypeContainer::Gold, TextFor(kCoinExchange, amountOfItem));
}

void RewardDetailShop::onBtnOpenContainerGemExchange() {
    InitResource(TypeContainer::Ruby, TextFor(kGems, amountOfItem));
}

void RewardDetailShop::onOpenContainerStarterPack() {
    // Unlike the other tables this one has no fallback: an amount that matches no pack adds no
    // tile.
    const auto* pack = std::ranges::find(kStarterPacks, amountOfItem, &PackTexts::key);
    if (pack != kStarterPacks.end()) {
        Start(GenerateResourceItems(pack->gold, pack->gems));
    }
}

// Both views must outlive the wait between the tiles, as the literals in `kStarterPacks` do.
Routine RewardDetailShop::GenerateResourceItems(std::string_view goldText, std::string_view gemText) {
    InitResourceItem(TypeContainer::Gold, goldText);
    co_await Seconds(kTileInterval);
    InitResourceItem(TypeContainer::Ruby, gemText);
}

void RewardDetailShop::InitResource(TypeContainer type, std::string_view text) {
    // Gems also get a drop effect. The starter pack calls `InitResourceItem` directly and so goes
    // without it.
    if (type == TypeContainer::Ruby) {
        GoldDropSpawner::Instance().SpawnGems(Vec2(0), Owner());
    }
    InitResourceItem(type, text);
}

void RewardDetailShop::InitResourceItem(TypeContainer type, std::string_view text) {
    SubItemReward& resourceItem = AddTile(_links.resourceTile);
    // `TypeContainer` is the index into both arrays, so its order must stay that of the sprites.
    resourceItem.SetUI(At(_links.resourceItemSpriteFrame, type), At(_links.resourceItemSprite, type));
    resourceItem.ModifyQuanityResourceText(text);
}

void RewardDetailShop::CalculateNewHeightContainReward(int count) {
    // With 3 tiles in the grid and 10 announced, 13 are expected. A second call replaces the
    // expectation instead of adding to it.
    _expectedTiles = _links.containerReward.ChildCount() + count;
    MakeRoom();
}

void RewardDetailShop::MakeRoom() {
    // The larger number wins: with 13 expected, the room stays the same while tiles 4 to 13
    // arrive, and a fourteenth still extends it.
    const int count = std::max(_expectedTiles, _links.containerReward.ChildCount());
    _links.containerReward.SetHeight(std::max(kLeastHeight, GridHeight(count, kColumns, kTileSize, kTileGap)));
}

void RewardDetailShop::onBtnClose() {
    if (!_links.blockUI.IsActive()) {
        Owner().SetActive(false);
    }
}

void RewardDetailShop::OnLateFrame() {
    // Reading the flag clears it, so later frames without a new tile leave the player's own
    // scrolling alone.
    if (!std::exchange(_hasNewTile, false)) {
        return;
    }
    // Worked out from the rows, since the tile is still springing up. They are centred in any room made ahead.
    GetWorld().SettleLayouts();
    const Object& grid = _links.containerReward;
    const float unfilled = grid.Size().y - GridHeight(grid.ChildCount(), kColumns, kTileSize, kTileGap);
    // Brings the bottom of the last filled row to the bottom of the window. Half the unfilled
    // height lies below that row, so content of 1000 with 200 unfilled and a window of 430 scrolls
    // to 1000 - 100 - 430 = 470.
    _links.scroll.ScrollTo(_links.scroll.Content().Size().y - unfilled / 2 - _links.scroll.Owner().Size().y);
}

void RewardDetailShop::OnHide() {
    // Undoes the title of a refund, which would otherwise stay for the next opening.
    _links.titleText.SetText("Congratulation");
    ResetRewardContent();
}

// Also on showing, since a tile that came after the close belongs to the opening before.
void RewardDetailShop::ResetRewardContent() {
    _links.containerReward.DestroyChildren();
    _links.containerDragonChestx10.DestroyChildren();
    // Drops the expectation as well, or the room announced for an earlier batch would remain.
    CalculateNewHeightContainReward(0);
}

} // namespace game
