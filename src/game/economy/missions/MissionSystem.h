#pragma once

#include "engine/Signal.h"
#include "engine/device/Calendar.h"
#include "game/core/Core.h"
#include "game/data/saves/SaveStore.h"
#include "game/economy/missions/MissionItemInformation.h"

#include <array>

namespace game {

class MissionChest;
class MissionItem;
class RewardDetailShop;

/// A list of missions with its rows and chests: it counts, sorts, pays and saves.
class MissionSystem : public Component {
public:
    static constexpr std::array kArrTargetChest{3, 6, 9};

    struct Links {
        std::vector<MissionItem*> listDailyItems;
        std::vector<MissionChest*> listChests;
        Slider& slider;
        Label& timeRemainingText;
        Object& redAlert;
    };

    /// All that sets one list apart from the other.
    struct Rules {
        struct Goal {
            std::string_view name;
            int target;
        };

        TypeJsonData file;
        /// By `MissionId`.
        std::array<Goal, kMissionCount> goals;
        int missionGems;
        /// By the highest of `kArrTargetChest` that is reached at the claim, whichever chest is claimed.
        std::array<int, kArrTargetChest.size()> chestGems;
        void (RewardDetailShop::*showMissionReward)();
        void (RewardDetailShop::*showChestReward)();
        std::string (*countdownText)(LocalTime now);
        bool logsProgress;
    };

    /// Starts over in a new period or without a file, and otherwise goes on from the file.
    void Init(bool isNewPeriod);
    /// Counts the reports one by one, and saves once.
    void AddProgress(std::span<const MissionReport> reports);
    /// Sorts, redraws and saves.
    void OnUpdateDailyMission();
    void OnButtonClose() const;

    /// The list's file is due to be saved, and the claim is paid right after.
    Signal<> onClaimed;
    Signal<MissionType> onGo;

protected:
    MissionSystem(Links links, const Rules& rules) : _links(std::move(links)), _rules(rules) {}

private:
    virtual MissionJson Load() const = 0;
    virtual void Save(MissionJson record) const = 0;

    void OnCreate() override;
    void OnFrame() override;

    /// These two wire the buttons of the rows, and the chests.
    void OnDirectIntoScreen();
    void OnOpenChest();
    void InitNewMissionItemProperty();
    void InitSameDay();
    void DrawRows() const;
    void OnUpdateProgressBar(int count);
    void OnUpdateDailyChest(int count) const;
    void OnUpdateListMission(MissionId claimed);
    void OnSetupClaimReward(MissionId id);
    void OnSetupClaimRewardChest(MissionChest& chest);
    MissionJson Record() const;

    Links _links;
    const Rules& _rules;
    /// In display order, and empty until start-up.
    std::vector<MissionItemInformation> _listMission;
    /// Claimed missions.
    int _count = 0;
    long _shownSecond = -1;
};

} // namespace game
