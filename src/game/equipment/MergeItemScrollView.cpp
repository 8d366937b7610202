/*
 * Runs the choice of items on the merge screen and merges whole groups at once. The first press on
 * a mergeable cell makes its item the main one, hides the other types and locks what is not a
 * copy. Further presses fill or free the slots of the resource row, and the merge button appears
 * once the row is full. After a merge, done or refused, InitContent drops the choice, redraws the
 * grid from a stored list and sets up Merge All anew. _mainItem and _mergeResourceItem are set and
 * cleared together.
 */
#include "game/equipment/MergeItemScrollView.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "game/equipment/MergeProgress.h"
#include "game/equipment/MergeRules.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ItemGrid.h"
#include "game/widgets/ItemObject.h"
#include "game/widgets/RewardDetailShop.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kMergeAllLockSeconds = 2;

// Takes every member, the first included, since the result replaces the whole group. Groups of 3
// and 2 items give 5 to remove against 2 to upgrade.
ItemList GetListItemInformationToRemove(const std::vector<ItemList>& groups) {
    ItemList items;
    for (const ItemList& group : groups) {
        items.insert(items.end(), group.begin(), group.end());
    }
    return items;
}

// The first of a group is the base of its result, so no group may be empty.
ItemList GetListItemInformationToUpgrade(const std::vector<ItemList>& groups) {
    ItemList mainItems;
    for (const ItemList& group : groups) {
        mainItems.push_back(group.front());
    }
    return mainItems;
}

ItemList GenerateAllItemInformationUpgrade(const ItemList& mainItems) {
    ItemList results;
    for (const ItemPtr& item : mainItems) {
        results.push_back(MakeMergeResult(*item));
    }
    return results;
}

} // namespace

void MergeItemScrollView::OnCreate() {
    Listen(_links.grid.onCellPressed, [this](ItemObject& cell) { OnCellPressed(cell); });
}

void MergeItemScrollView::OnShow() {
    // Hiding stops the countdown, which would otherwise leave the lock on for good.
    SetMergeAllEnabled(true);
    _links.grid.Scroll().ScrollTo(0);
}

// The list is stored first because UnChooseItemMerge draws the grid from it, now and whenever a
// choice is cancelled later.
void MergeItemScrollView::InitContent(const ItemList& list) {
    _listItemInformation = list;
    UnChooseItemMerge();
    SetUpMergeAllButton(list);
}

void MergeItemScrollView::OnCellPressed(ItemObject& cell) {
    const ItemPtr item = cell.ItemInformation;
    if (_mainItem && !IsCopy(*item)) {
        return;
    }
    PlayClick();
    // The main item also counts as a copy of itself, so it passes the check above and has to be
    // told apart before the slots are searched.
    if (!_mainItem) {
        ChooseItemMerge(cell);
    } else if (item == _mainItem) {
        UnChooseItemMerge();
    } else if (std::ranges::count(_mergeResourceItem->Copies(), item) > 0) {
        UnChooseResourceMerge(cell);
    } else {
        ChooseMergeResourceItem(cell);
    }
    // Filtering moves the cells, and must not take the pressed one out of sight.
    _links.grid.Scroll().Reveal(cell.Owner());
}

// The order matters: _mainItem must be set before the filter and the lock pass read it, and that
// pass looks only at cells the filter left active.
void MergeItemScrollView::ChooseItemMerge(ItemObject& cell) {
    _links.mergeProgress.ChooseItemMerge(cell.ItemInformation);
    _mainItem = cell.ItemInformation;
    FilterByType(_mainItem->TypeItem);
    SetListValidUI();
    SetUpMergeResourceItem(cell);
}

void MergeItemScrollView::ChooseMergeResourceItem(ItemObject& cell) {
    // A full row ignores further copies; one has to be taken out first.
    if (!_mergeResourceItem->CheckExistSlot()) {
        return;
    }
    _mergeResourceItem->AddResourceMergeItem(cell.ItemInformation);
    cell.MergeChooseState();
    if (!_mergeResourceItem->CheckExistSlot()) {
        _links.mergeProgress.AddListenerForMergeButton();
    }
}

void MergeItemScrollView::UnChooseResourceMerge(ItemObject& cell) {
    cell.SetDefaultUIState();
    _mergeResourceItem->MinusResourceMergeItem(cell.ItemInformation);
    // One slot is free again, so the merge can't be offered until it is refilled.
    _links.mergeProgress.RemoveAllMergeListenerButton();
}

void MergeItemScrollView::UnChooseItemMerge() {
    _mainItem.reset();
    _mergeResourceItem = nullptr;
    _links.mergeProgress.ResetAllIemMergeProgress();
    // The cells still to be made take the same look when they are.
    _links.grid.Show(_listItemInformation, [](ItemObject& cell) {
        const bool canBeMerged = CanBeMerged(*cell.ItemInformation);
        cell.ItemButton().SetInteractable(canBeMerged);
        if (!canBeMerged) {
            cell.MergeLockState();
        }
    });
}

void MergeItemScrollView::FilterByType(TypeItem type) {
    int shown = 0;
    _links.grid.ForEachCell([&](ItemObject& cell) {
        const bool isOfType = cell.ItemInformation->TypeItem == type;
        cell.Owner().SetActive(isOfType);
        shown += isOfType ? 1 : 0;
    });
    // The scroll area is sized to the cells still shown, not to the whole list.
    _links.grid.ChangeSizeContent(shown);
}

void MergeItemScrollView::SetListValidUI() {
    _links.grid.ForEachCell([&](ItemObject& cell) {
        if (cell.Owner().IsActive() && !IsCopy(*cell.ItemInformation)) {
            cell.MergeLockState();
        }
    });
}

void MergeItemScrollView::SetUpMergeResourceItem(ItemObject& cell) {
    _mergeResourceItem = &_links.mergeProgress.SlotsFor(_mainItem->RankItem);
    _mergeResourceItem->Owner().SetActive(true);
    _mergeResourceItem->SetUiOnShowUp(_mainItem);
    cell.MergeChooseState();
}

// Needs a main item. The level is not compared, so copies at levels 1 and 5 match when rank and
// IDInformation agree.
bool MergeItemScrollView::IsCopy(const ItemInformation& item) const {
    return item.RankItem == _mainItem->RankItem && item.IDInformation == _mainItem->IDInformation;
}

void MergeItemScrollView::SetUpMergeAllButton(const ItemList& list) {
    const std::vector<ItemList> groups = MergeAllGroups(list);
    const ItemList toRemove = GetListItemInformationToRemove(groups);
    const ItemList toUpgrade = GetListItemInformationToUpgrade(groups);
    log::Info("List merge all count upgrade: {}", toUpgrade.size());
    log::Info("List merge all count remove: {}", toRemove.size());
    _links.notifyObject.SetActive(!toUpgrade.empty());
    _links.lockObject.SetActive(toUpgrade.empty());
    // The old listener holds the lists of an earlier inventory, so it goes before a new one is
    // added. The new one captures its lists by value because it outlives this call.
    _links.mergeAllButton.onClick.Clear();
    if (!toUpgrade.empty()) {
        Listen(_links.mergeAllButton.onClick, [this, toRemove, toUpgrade] { MergeAll(toRemove, toUpgrade); });
    }
}

void MergeItemScrollView::MergeAll(const ItemList& toRemove, const ItemList& toUpgrade) {
    if (!_enableMergeAll) {
        return;
    }
    PlayClick();
    const ItemList results = GenerateAllItemInformationUpgrade(toUpgrade);
    PlayerProfile& profile = PlayerProfile::Instance();
    // A refused exchange redraws from the current inventory and ends here, with no reward and no
    // lock.
    if (!profile.ExchangeItems(toRemove, results)) {
        InitContent(profile.ListItemInformation());
        return;
    }
    ItemPlayerEquip::Instance().SetUpAfterInitializeItem();
    ResetUiAndReward(results);
    Start(CountDownUnlockMergeAll());
}

void MergeItemScrollView::ResetUiAndReward(const ItemList& results) {
    InitContent(PlayerProfile::Instance().ListItemInformation());
    std::vector<ItemRewardProperty> cards;
    cards.reserve(results.size());
    for (const ItemPtr& result : results) {
        cards.emplace_back(*result);
    }
    RewardDetailShop::Instance().Show();
    RewardDetailShop::Instance().RewardItemAfterMergeAll(std::move(cards));
}

// Bars Merge All and the close button for two seconds after a successful merge.
Routine MergeItemScrollView::CountDownUnlockMergeAll() {
    SetMergeAllEnabled(false);
    co_await Seconds(kMergeAllLockSeconds);
    SetMergeAllEnabled(true);
}

void MergeItemScrollView::SetMergeAllEnabled(bool enabled) {
    _enableMergeAll = enabled;
    _links.closeButton.SetInteractable(enabled);
}

} // namespace game
