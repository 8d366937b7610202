#pragma once

#include "game/core/Core.h"
#include "game/economy/missions/MissionSystem.h"

namespace game {

/// Counts what the game reports into the daily and the weekly list, and opens and closes their popups.
class MissionManager : public Component, public MissionCounter {
public:
    /// One list's sliding popup. Each has both tabs and a close button of its own.
    struct Page {
        Object& popup;
        MissionSystem& system;
        Button& buttonDailyMission;
        Button& buttonWeeklyMission;
        Button& buttonClose;
    };
    struct Links {
        Button& buttonMission;
        Page daily;
        Page weekly;
    };
    explicit MissionManager(Links links) : _links(links) {}

    static MissionManager& Instance() { return dynamic_cast<MissionManager&>(MissionCounter::Instance()); }

    /// The start-up step.
    void OnSetupSprintMissionProperty() const;
    void OnUpgradePointIntoMission(int count, MissionId id) override;
    void OnUpgradePoints(std::span<const MissionReport> reports) override;

private:
    void OnCreate() override;

    void OnUpdateDailyMission() const;
    void OnSetupDirectIntoScreen(MissionType type) const;
    void SlideBothOut() const;

    Links _links;
};

} // namespace game
