/*
 * Runs one list of missions from start-up to payout. Init fills `_listMission` and sets up the
 * chests, from the rules or from the file, and has to come before reports can count. AddProgress
 * raises counts and turns missions claimable, and OnUpdateDailyMission then sorts, redraws,
 * recounts the claimed ones and saves. A claim marks its mission or chest and sends onClaimed,
 * whose listener has to call OnUpdateDailyMission so that the claim is saved before the gems are
 * paid. The chests are measured by `_count`, the number of claimed missions.
 */
#include "game/economy/missions/MissionSystem.h"

#include "engine/device/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/economy/missions/MissionChest.h"
#include "game/economy/missions/MissionItem.h"
#include "game/profile/ResourceManager.h"
#include "game/widgets/RewardDetailShop.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

using enum MissionType;

/// By `MissionId`.
constexpr std::array<MissionType, kMissionCount> kArrMissionType{
    GameplayScreen, ShopScreen, UpgradeScreen, ShopScreen,    ProfileScreen, ProfileScreen,
    ShopScreen,     ShopScreen, ProfileScreen, UpgradeScreen, ProfileScreen};

/// The reward popup's key for each band.
constexpr std::array kBandKeys{5.F, 10.F, 20.F};

// Gives the index of the highest chest target reached: 0 for 3 to 5 claimed missions, 1 for 6 to 8
// and 2 from 9 up. Below 3 it gives -1, which must not reach the gem tables.
int BandOf(int claimedMissions) {
    return static_cast<int>(
               std::ranges::count_if(MissionSystem::kArrTargetChest, [=](int at) { return claimedMissions >= at; })) -
           1;
}

// Claimable missions sort first with -1, then those in progress with 0, then the claimed ones with
// 2. The id settles ties, so the result does not depend on the order before.
std::pair<int, MissionId> DisplayOrder(const MissionItemInformation& mission) {
    return {mission.IsClaimed == MissionState::Claimable ? -1 : static_cast<int>(mission.IsClaimed), mission.Id};
}

template <class Limit>
bool IsUpTo(int value, Limit last) {
    return value >= 0 && value <= static_cast<int>(last);
}

// Runs before anything from the file is cast to an enum or used as an index.
void Check(const MissionJson& record, TypeJsonData file) {
    const auto& missions = record.missions._listItemJson;
    const auto& chests = record.chests._listChestJson;
    SaveStore::Require(missions.size() == kMissionCount, file, fmt::format("it has {} missions", missions.size()));
    SaveStore::Require(chests.size() == MissionSystem::kArrTargetChest.size(), file,
                       fmt::format("it has {} chests", chests.size()));
    for (const MissionItemJson& mission : missions) {
        // With exactly kMissionCount entries, ids in range and none repeated, each mission is
        // there once.
        SaveStore::Require(IsUpTo(mission._id, kMissionCount - 1) &&
                               std::ranges::count(missions, mission._id, &MissionItemJson::_id) == 1,
                           file, fmt::format("mission {} is unknown or listed twice", mission._id));
        SaveStore::Require(mission._count >= 0 && mission._target > 0 &&
                               IsUpTo(mission._state, MissionState::Claimed) &&
                               IsUpTo(mission._missionType, ProfileScreen),
                           file, fmt::format("mission {} has an impossible value", mission._id));
    }
    for (const MissionChestJson& chest : chests) {
        // A target under 3 could have no band, and OnUpdateDailyChest would then look up gems at
        // -1.
        SaveStore::Require(BandOf(chest._target) >= 0 && chest._target <= kMissionCount && IsUpTo(chest._check, 1),
                           file, "a chest has an impossible value");
    }
    SaveStore::Require(IsUpTo(record.progressBar._count, kMissionCount), file,
                       fmt::format("it counts {} claimed missions", record.progressBar._count));
}

void PayGems(int gems) {
    ResourceManager::Instance().AddResourceByType(TypeResource::Ruby, static_cast<float>(gems));
}

} // namespace

void MissionSystem::OnCreate() {
    _links.slider.SetMaxValue(kArrTargetChest.back());
    OnDirectIntoScreen();
    OnOpenChest();
}

void MissionSystem::OnDirectIntoScreen() {
    for (MissionItem* row : _links.listDailyItems) {
        // The mission is read at the click and not here, because sorting moves missions from row
        // to row.
        ListenAlone(row->GoButton().onClick, [this, row] { onGo(row->Mission().MissionType); });
        ListenAlone(row->ClaimButton().onClick, [this, row] { OnSetupClaimReward(row->Mission().Id); });
    }
}

void MissionSystem::OnOpenChest() {
    for (MissionChest* chest : _links.listChests) {
        ListenAlone(chest->onClaim, [this, chest] { OnSetupClaimRewardChest(*chest); });
    }
}

void MissionSystem::OnFrame() {
    if (!Owner().IsInView()) {
        return;
    }
    const LocalTime now = GetDevice().calendar.Now();
    // Rounded up, because that is when the whole seconds left change.
    const long second = std::chrono::ceil<std::chrono::seconds>(now).time_since_epoch().count();
    // The exchange stores the new second and returns the old one, so the text is rebuilt when the
    // second changes and not on each frame. From 10.2 s to 11.0 s `second` stays 11.
    if (std::exchange(_shownSecond, second) != second) {
        _links.timeRemainingText.SetText(_rules.countdownText(now));
    }
}

// Both branches append to `_listMission`, so this is to run once, on an empty list.
void MissionSystem::Init(bool isNewPeriod) {
    if (!SaveStore::Instance().CheckExistFile(_rules.file) || isNewPeriod) {
        InitNewMissionItemProperty();
    } else {
        InitSameDay();
    }
}

void MissionSystem::InitNewMissionItemProperty() {
    for (int id = 0; id < kMissionCount; ++id) {
        const Rules::Goal& goal = At(_rules.goals, id);
        _listMission.push_back({static_cast<MissionId>(id), std::string(goal.name), 0, goal.target,
                                MissionState::InProgress, At(kArrMissionType, id)});
    }
    for (std::size_t place = 0; place < kArrTargetChest.size(); ++place) {
        At(_links.listChests, place)->OnSetupDailyMissionChest(At(kArrTargetChest, place), false);
    }
    DrawRows();
    // Needs the chests' targets, which are set above, and sets `_count`, which Record then saves.
    OnUpdateProgressBar(0);
    Save(Record());
}

void MissionSystem::InitSameDay() {
    const MissionJson record = Load();
    Check(record, _rules.file);
    // The file keeps the display order, so the rows come back as they were and nothing needs
    // sorting.
    for (const MissionItemJson& saved : record.missions._listItemJson) {
        _listMission.push_back({static_cast<MissionId>(saved._id), saved._name, saved._count, saved._target,
                                static_cast<MissionState>(saved._state), static_cast<MissionType>(saved._missionType)});
    }
    for (std::size_t place = 0; place < kArrTargetChest.size(); ++place) {
        const MissionChestJson& saved = At(record.chests._listChestJson, place);
        At(_links.listChests, place)->OnSetupDailyMissionChest(saved._target, saved._check == 1);
    }
    DrawRows();
    OnUpdateProgressBar(record.progressBar._count);
}

void MissionSystem::AddProgress(std::span<const MissionReport> reports) {
    bool isAnyListed = false;
    for (const auto& [count, id] : reports) {
        const auto mission = std::ranges::find(_listMission, id, &MissionItemInformation::Id);
        if (mission == _listMission.end()) {
            continue;
        }
        // Set even for a mission that no longer counts, so a report for it still redraws and saves
        // the list.
        isAnyListed = true;
        if (mission->IsClaimed != MissionState::InProgress) {
            continue;
        }
        // Adds no more than fits in an int: at 5 below the limit, a report of 8 adds 5.
        mission->Count += std::min(count, std::numeric_limits<int>::max() - mission->Count);
        if (_rules.logsProgress) {
            log::Info("into mission {}", mission->Count);
        }
        if (mission->Count >= mission->Target) {
            mission->IsClaimed = MissionState::Claimable;
        }
    }
    if (isAnyListed) {
        OnUpdateDailyMission();
    }
}

void MissionSystem::OnUpdateDailyMission() {
    if (!std::ranges::is_sorted(_listMission, {}, DisplayOrder)) {
        std::ranges::sort(_listMission, {}, DisplayOrder);
    }
    DrawRows();
    const auto count =
        static_cast<int>(std::ranges::count(_listMission, MissionState::Claimed, &MissionItemInformation::IsClaimed));
    if (count != _count) {
        OnUpdateProgressBar(count);
    }
    Save(Record());
}

void MissionSystem::OnButtonClose() const {
    if (std::ranges::any_of(_links.listDailyItems,
                            [](const MissionItem* row) { return row->State() != MissionState::Claimable; })) {
        _links.redAlert.SetActive(false);
    }
}

void MissionSystem::DrawRows() const {
    for (std::size_t place = 0; place < _listMission.size(); ++place) {
        const MissionItemInformation& mission = At(_listMission, place);
        At(_links.listDailyItems, place)->SetupUIMission(mission);
        if (mission.IsClaimed == MissionState::Claimable) {
            _links.redAlert.SetActive(true);
        }
    }
}

void MissionSystem::OnUpdateProgressBar(int count) {
    _count = count;
    _links.slider.SetValue(static_cast<float>(count));
    OnUpdateDailyChest(count);
}

void MissionSystem::OnUpdateDailyChest(int count) const {
    for (MissionChest* chest : _links.listChests) {
        // A chest is priced by the higher of the claimed count and its own target. With 4 claimed,
        // the chest at 6 shows the gems of band 1; with 9 claimed, the chest at 3 shows those of
        // band 2.
        chest->ShowProgress(count, At(_rules.chestGems, BandOf(std::max(count, chest->TargetCount()))));
    }
}

// The id must be one from this list, since the search result is dereferenced at once.
void MissionSystem::OnUpdateListMission(MissionId claimed) {
    std::ranges::find(_listMission, claimed, &MissionItemInformation::Id)->IsClaimed = MissionState::Claimed;
    onClaimed();
}

// Both claims are saved before they are paid, so that a kill in between cannot pay twice.
void MissionSystem::OnSetupClaimReward(MissionId id) {
    // The id is passed as a copy, because this call leads to a new sort that may put another
    // mission in the clicked row.
    OnUpdateListMission(id);
    PayGems(_rules.missionGems);
    (RewardDetailShop::Instance().*_rules.showMissionReward)();
}

void MissionSystem::OnSetupClaimRewardChest(MissionChest& chest) {
    const int band = BandOf(_count);
    // Goes before onClaimed, because Record reads the flag when the listener saves.
    chest.MarkClaimed();
    // A chest claim leaves the claimed count as it was, so OnUpdateDailyMission would not redraw
    // the chests. They are redrawn here instead.
    OnUpdateDailyChest(_count);
    onClaimed();
    PayGems(At(_rules.chestGems, band));
    RewardDetailShop& popup = RewardDetailShop::Instance();
    popup.Show();
    popup.amountOfItem = At(kBandKeys, band);
    (popup.*_rules.showChestReward)();
}

MissionJson MissionSystem::Record() const {
    MissionJson record;
    record.missions._listItemJson.reserve(_listMission.size());
    for (const MissionItemInformation& mission : _listMission) {
        record.missions._listItemJson.push_back({static_cast<int>(mission.Id), mission.Name, mission.Count,
                                                 mission.Target, static_cast<int>(mission.IsClaimed),
                                                 static_cast<int>(mission.MissionType)});
    }
    record.progressBar._count = _count;
    for (const MissionChest* chest : _links.listChests) {
        record.chests._listChestJson.push_back({chest->TargetCount(), chest->IsClaimedChest() ? 1 : 0});
    }
    return record;
}

} // namespace game
