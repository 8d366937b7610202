/*
 * Drives the merge of one main item with copies of it. Choosing an item fills the left side and
 * the text, a full row brings up the button, and Merge swaps the used items for the previewed
 * result in the profile. It then rebuilds the merge screen and, on success, updates the equipment
 * slots and shows the reward.
 */
#include "game/equipment/MergeProgress.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/MissionCounter.h"
#include "game/equipment/ItemPlayerEquip.h"
#include "game/equipment/MergeItemPopupManager.h"
#include "game/profile/Ranks.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {
namespace {

TypeResourceMerge CheckRankItemToGetResource(RankItem rank) {
    // A count of 1 takes the one-slot row and any other count the two-slot row.
    return MergeCopyCount(rank) == 1 ? TypeResourceMerge::One : TypeResourceMerge::Two;
}

} // namespace

void MergeProgress::ChooseItemMerge(const ItemPtr& item) {
    _links.desText.Owner().SetActive(true);
    _links.desText.SetText(fmt::format("Necessary items: {}x {} {}", MergeCopyCount(item->RankItem),
                                       Name(item->RankItem), item->NameItem));
    _links.mergeProgressUILeft.SetUpOnChooseItem(item);
}

MergeResourceItem& MergeProgress::SlotsFor(RankItem rank) const {
    return _links.mergeProgressUIRight.GetMergeResourceByType(CheckRankItemToGetResource(rank));
}

void MergeProgress::AddListenerForMergeButton() {
    _links.mergeButton.Owner().SetActive(true);
    ListenAlone(_links.mergeButton.onClick, [this] { Merge(); });
}

void MergeProgress::RemoveAllMergeListenerButton() {
    _links.mergeButton.onClick.Clear();
    _links.mergeButton.Owner().SetActive(false);
}

void MergeProgress::ResetAllIemMergeProgress() {
    _links.desText.Owner().SetActive(false);
    _links.mergeProgressUILeft.ResetAllItemObject();
    _links.mergeProgressUIRight.ResetAllResourceMerge();
    RemoveAllMergeListenerButton();
}

void MergeProgress::Merge() {
    PlayClick();
    // Everything the merge needs is copied out here, because InitScrollContent below resets both
    // sides of this panel.
    const ItemPtr main = _links.mergeProgressUILeft.MainItem();
    const ItemPtr result = _links.mergeProgressUILeft.GetAfterMergeInformation();
    ItemList usedUp = SlotsFor(main->RankItem).Copies();
    // The main item is used up too: with one copy, two items go out and one comes in.
    usedUp.push_back(main);

    PlayerProfile& profile = PlayerProfile::Instance();
    const bool isMerged = profile.ExchangeItems(usedUp, {result});
    // The rebuild empties this panel too.
    MergeItemPopupManager::Instance().InitScrollContent(profile.ListItemInformation());
    // The screen is redrawn even when the exchange is refused, but the reward and the mission
    // count are left out.
    if (!isMerged) {
        return;
    }
    ItemPlayerEquip::Instance().SetUpAfterInitializeItem();
    RewardDetailShop& reward = RewardDetailShop::Instance();
    reward.Show();
    reward.InitItemRewardObject(ItemRewardProperty(*result));
    ReportMission(1, MissionId::MergeEquipment);
    log::Info("merge");
}

} // namespace game
