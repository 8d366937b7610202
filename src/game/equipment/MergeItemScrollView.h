#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

namespace game {

class ItemGrid;
class ItemObject;
class MergeProgress;
class MergeResourceItem;

/// The merge screen's grid, where the player picks a main item and then its copies, and the Merge All button. It
/// shows the inventory as of its last rebuild, so a drop never moves the cells under the player's finger.
class MergeItemScrollView : public Component {
public:
    struct Links {
        MergeProgress& mergeProgress;
        ItemGrid& grid;
        Button& mergeAllButton;
        Button& closeButton;
        /// Shown when Merge All has nothing to do.
        Object& lockObject;
        /// Shown when it has.
        Object& notifyObject;
    };
    explicit MergeItemScrollView(Links links) : _links(links) {}

    void InitContent(const ItemList& list);

private:
    void OnCreate() override;
    void OnShow() override;

    void OnCellPressed(ItemObject& cell);
    void ChooseItemMerge(ItemObject& cell);
    void ChooseMergeResourceItem(ItemObject& cell);
    void UnChooseResourceMerge(ItemObject& cell);
    void UnChooseItemMerge();
    void FilterByType(TypeItem type);
    void SetListValidUI();
    void SetUpMergeResourceItem(ItemObject& cell);
    bool IsCopy(const ItemInformation& item) const;

    void SetUpMergeAllButton(const ItemList& list);
    void MergeAll(const ItemList& toRemove, const ItemList& toUpgrade);
    void ResetUiAndReward(const ItemList& results);
    Routine CountDownUnlockMergeAll();
    void SetMergeAllEnabled(bool enabled);

    Links _links;
    ItemList _listItemInformation;
    /// Both are empty while nothing is chosen.
    ItemPtr _mainItem;
    MergeResourceItem* _mergeResourceItem = nullptr;
    bool _enableMergeAll = true;
};

} // namespace game
