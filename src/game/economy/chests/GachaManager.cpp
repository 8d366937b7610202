/*
 * Keeps each chest's draw counter in step with the save file. At the start the counters are either
 * loaded into the chests or written out for the first time, and later saves collect them from the
 * chests again. The order of gachaItems ties a chest to its place in the record, so reordering
 * them would hand saved counters to other chests.
 */
#include "game/economy/chests/GachaManager.h"

#include "game/data/saves/SaveStore.h"
#include "game/economy/chests/GachaItem.h"

namespace game {
namespace {

constexpr int kDragonChestx1 = 1;
constexpr int kDragonChestx10 = 2;
constexpr int kCountAfterSingleDraws = 20;

} // namespace

void GachaManager::OnInitCountGacha() {
    if (SaveStore::Instance().CheckExistFile(TypeJsonData::GachaItem)) {
        OnLoadDataExist();
    } else {
        SaveCounts();
    }
}

void GachaManager::OnLoadDataExist() const {
    const std::vector<int> counts =
        SaveStore::Instance().LoadDataJsonFileByType<ListCountGachaItem>(TypeJsonData::GachaItem)._listGacha;
    // A shorter list passes: the chests past its end keep the count they have.
    SaveStore::Require(counts.size() <= _links.gachaItems.size(), TypeJsonData::GachaItem,
                       "it has more counters than there are chests");
    for (std::size_t position = 0; position < counts.size(); ++position) {
        GachaItem& chest = *At(_links.gachaItems, position);
        chest.count = counts[position];
        chest.OnSetupChest();
    }
}

void GachaManager::SaveCounts() const {
    ListCountGachaItem record;
    for (const GachaItem* chest : _links.gachaItems) {
        chest->OnSetupChest();
        record._listGacha.push_back(chest->count);
    }
    SaveStore::Instance().SaveDataJsonFileByType(record, TypeJsonData::GachaItem);
}

void GachaManager::OnMinusCountDragonChestx1() const {
    GachaItem& tenDraw = *At(_links.gachaItems, kDragonChestx10);
    tenDraw.CountDown();
    // Copied before the restart below, so a count that has reached 0 stays 0 here while the
    // ten-draw chest goes on with 20.
    At(_links.gachaItems, kDragonChestx1)->countInX1 = tenDraw.count;
    if (tenDraw.count == 0) {
        tenDraw.count = kCountAfterSingleDraws;
    }
    SaveCounts();
}

} // namespace game
