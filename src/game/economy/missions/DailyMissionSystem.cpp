/*
 * Supplies the shared mission logic with what is particular to the daily missions: a table of
 * goals, gems and callbacks, and the loading and saving of their own record type. Both steps take
 * the file from that table, so they cannot drift apart.
 */
#include "game/economy/missions/DailyMissionSystem.h"

#include "game/economy/TimeRemaining.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {

// The number in a goal's text and the count beside it are separate, so change both together:
// "Defeat 100 enemies" goes with 100.
constexpr MissionSystem::Rules DailyMissionSystem::kRules{
    .file = TypeJsonData::DailyMissions,
    .goals = {{
        {"Upgrade 50 times (ATK or DEF)", 50},
        {"Get 3 equipment", 3},
        {"Enhance equipment 1 time", 1},
        {"Use 100 gems", 100},
        {"Defeat 100 enemies", 100},
        {"Pass 20 waves", 20},
        {"Open a gacha chest", 1},
        {"Buy an item at the store", 1},
        {"Kill the Boss for the first time in day", 1},
        {"Merge equipment for 1 time", 1},
        {"Watch the ads 5 times", 5},
    }},
    .missionGems = 5,
    .chestGems = {5, 10, 20},
    .showMissionReward = &RewardDetailShop::OnClaimDailyMission,
    .showChestReward = &RewardDetailShop::OnClaimChestDaily,
    .countdownText = &DayCountdownText,
    .logsProgress = true,
};

MissionJson DailyMissionSystem::Load() const {
    return SaveStore::Instance().LoadDataJsonFileByType<DailyMissionJson>(kRules.file);
}

void DailyMissionSystem::Save(MissionJson record) const {
    SaveStore::Instance().SaveDataJsonFileByType(DailyMissionJson{std::move(record)}, kRules.file);
}

} // namespace game
