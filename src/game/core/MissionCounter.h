#pragma once

#include "game/core/SingleInstance.h"

#include <span>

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

struct MissionReport {
    int count;
    MissionId id;
};

/// The door through which the whole game reports to the missions.
class MissionCounter : public SingleInstance<MissionCounter> {
public:
    virtual void OnUpgradePointIntoMission(int count, MissionId id) = 0;
    /// Counts as the reports would one by one, but lets the counter save only once.
    virtual void OnUpgradePoints(std::span<const MissionReport> reports) {
        for (const auto& [count, id] : reports) {
            OnUpgradePointIntoMission(count, id);
        }
    }

protected:
    ~MissionCounter() = default;
};

inline void ReportMission(int count, MissionId id) {
    if (MissionCounter::HasInstance()) {
        MissionCounter::Instance().OnUpgradePointIntoMission(count, id);
    }
}

inline void ReportMissions(std::span<const MissionReport> reports) {
    if (MissionCounter::HasInstance()) {
        MissionCounter::Instance().OnUpgradePoints(reports);
    }
}

} // namespace game
