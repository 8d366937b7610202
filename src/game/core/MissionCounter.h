#pragma once

#include "game/core/SingleInstance.h"

namespace game {

/// The same in the daily and the weekly list. Saves store the numbers.
enum class MissionId {
    UpgradeAbility,
    GetEquipment,
    EnhanceEquipment,
    SpendGems,
    DefeatEnemies,
    PassWaves,
    OpenChest,
    BuyAtStore,
    KillBoss,
    MergeEquipment,
    WatchAds,
};

/// The door through which the whole game reports to the missions.
class MissionCounter : public SingleInstance<MissionCounter> {
public:
    virtual void OnUpgradePointIntoMission(int count, MissionId id) = 0;

protected:
    ~MissionCounter() = default;
};

inline void ReportMission(int count, MissionId id) {
    if (MissionCounter::HasInstance()) {
        MissionCounter::Instance().OnUpgradePointIntoMission(count, id);
    }
}

} // namespace game
