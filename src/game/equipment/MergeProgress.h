#pragma once

#include "game/equipment/MergeProgressUI.h"

namespace game {

/// The merge panel: it shows what a chosen item needs and would become, and its button performs the merge.
class MergeProgress : public Component {
public:
    struct Links {
        MergeProgressUILeft& mergeProgressUILeft;
        MergeProgressUIRight& mergeProgressUIRight;
        Label& desText;
        Button& mergeButton;
    };
    explicit MergeProgress(Links links) : _links(links) {}

    void ChooseItemMerge(const ItemPtr& item);
    /// The row of slots that a main item of this rank uses.
    MergeResourceItem& SlotsFor(RankItem rank) const;
    /// These two also show and hide the button.
    void AddListenerForMergeButton();
    void RemoveAllMergeListenerButton();
    void ResetAllIemMergeProgress();

private:
    void Merge();

    Links _links;
};

} // namespace game
