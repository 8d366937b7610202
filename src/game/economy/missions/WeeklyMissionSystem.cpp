#include "game/economy/missions/WeeklyMissionSystem.h"

#include "game/widgets/RewardDetailShop.h"

namespace game {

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
    .logsProgress = false,
};

MissionJson WeeklyMissionSystem::Load() const {
    return SaveStore::Instance().LoadDataJsonFileByType<WeeklyMissionJson>(kRules.file);
}

void WeeklyMissionSystem::Save(MissionJson record) const {
    SaveStore::Instance().SaveDataJsonFileByType(WeeklyMissionJson{std::move(record)}, kRules.file);
}

std::string WeeklyMissionSystem::TimeRemaining(LocalTime now) const {
    using namespace std::chrono;
    const auto span = MondayOf(now) + weeks(1) - now;
    const days wholeDays = floor<days>(span);
    const hh_mm_ss rest(span - wholeDays);
    return fmt::format("Time remaining {}{} hours {} minutes ",
                       wholeDays > days(0) ? fmt::format("{} days ", wholeDays.count()) : "", rest.hours().count(),
                       rest.minutes().count());
}

} // namespace game
