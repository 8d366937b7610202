/*
 * Supplies the weekly list's goals, pay and save file to MissionSystem, which does the counting
 * and claiming.
 */
#include "game/economy/missions/WeeklyMissionSystem.h"

#include "game/economy/TimeRemaining.h"
#include "game/widgets/RewardDetailShop.h"

namespace game {

// MissionSystem keeps a reference to these rules, so they need static storage. A running week
// takes its names and targets from its file, so an edited goal shows up at the next fresh start,
// while the gems are read from here at each claim.
constexpr MissionSystem::Rules WeeklyMissionSystem::kRules{
    .file = TypeJsonData::WeeklyMissions,
    .goals = {{
        {"Upgrade 200 times (ATK or DEF)", 200},
        {"Get 30 equipment", 30},
        {"Enhance equipment 10 time", 10},
        {"Use 500 gems", 500},
        {"Defeat 1000 enemies", 1000},
        {"Pass 100 waves", 100},
        {"Open 10 gacha chests", 10},
        {"Buy 10 items at the store", 10},
        {"Kill 10 Bosses", 10},
        {"Merge equipment for 10 time", 10},
        {"Watch the ads 20 times", 20},
    }},
    .missionGems = 20,
    .chestGems = {20, 40, 60},
    .showMissionReward = &RewardDetailShop::OnClaimWeeklyMission,
    .showChestReward = &RewardDetailShop::OnClaimChestWeekly,
    .countdownText = &WeekCountdownText,
    .logsProgress = false,
};

MissionJson WeeklyMissionSystem::Load() const {
    return SaveStore::Instance().LoadDataJsonFileByType<WeeklyMissionJson>(kRules.file);
}

void WeeklyMissionSystem::Save(MissionJson record) const {
    SaveStore::Instance().SaveDataJsonFileByType(WeeklyMissionJson{std::move(record)}, kRules.file);
}

} // namespace game
