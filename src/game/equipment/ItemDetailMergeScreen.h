#pragma once

#include "game/core/Core.h"
#include "game/profile/ItemInformation.h"

namespace game {

class ItemSummary;

/// The card that tells all about the item that a merge would make.
class ItemDetailMergeScreen : public Component {
public:
    explicit ItemDetailMergeScreen(ItemSummary& summary) : _summary(summary) {}

    void SetUpDetail(const ItemPtr& item);
    void OnClosePopup();

private:
    ItemSummary& _summary;
};

} // namespace game
