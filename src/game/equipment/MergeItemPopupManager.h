#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/profile/ItemInformation.h"

namespace game {

class MergeItemScrollView;

/// The merge screen as the inventory sees it: show its object, then hand it the inventory.
class MergeItemPopupManager : public Component, public SingleInstance<MergeItemPopupManager> {
public:
    explicit MergeItemPopupManager(MergeItemScrollView& mergeItemScrollView)
        : _mergeItemScrollView(mergeItemScrollView) {}

    void InitScrollContent(const ItemList& list);
    void OnBackClickEvent();

private:
    MergeItemScrollView& _mergeItemScrollView;
};

} // namespace game
