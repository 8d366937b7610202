/*
 * Rewards a level that has a row in the drop table: an index is drawn, the factory builds the
 * item, and the item goes to the profile before the popup shows it. `InitDataOnStart` has to fill
 * the table first.
 */
#include "game/battle/waves/ItemDropManager.h"

#include "engine/device/Device.h"
#include "engine/device/Random.h"
#include "game/core/MissionCounter.h"
#include "game/data/tables/TableReader.h"
#include "game/profile/ItemFactory.h"
#include "game/profile/PlayerProfile.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {

void ItemDropManager::InitDataOnStart(const std::string& connectString) {
    ReadTables(connectString, DataItemDrop);
}

void ItemDropManager::CheckExistDropLevel(int level) const {
    // The first row for a level decides; a later row for the same level is not reached.
    for (const ModelItemDropData& row : DataItemDrop.ListItemDrop) {
        if (row.Level == level) {
            DropNewItem(row);
            return;
        }
    }
}

void ItemDropManager::DropNewItem(const ModelItemDropData& modelItemDropData) const {
    // The table's indices are one higher than the factory's: a row from 5 to 8 gives the bounds 4
    // and 7.
    const int index = GetDevice().random.Range(modelItemDropData.StartIndex - 1, modelItemDropData.EndIndex - 1);
    const ItemPtr item =
        ItemFactory::Instance().InitItemInformation(index, static_cast<RankItem>(modelItemDropData.Rank));
    PlayerProfile::Instance().AddItemInformationToList(item);

    RewardDetailShop& popup = RewardDetailShop::Instance();
    popup.Show();
    popup.InitItemRewardObject(ItemRewardProperty(*item));
    ReportMission(1, MissionId::GetEquipment);
}

} // namespace game
