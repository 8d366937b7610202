#pragma once

#include "game/core/MissionCounter.h"
#include "game/core/TutorialGates.h"

#include <map>
#include <vector>

// Made after a launch, these take the place of the scene's own and note what reaches them.
namespace support {

struct MissionSpy final : game::MissionCounter {
    void OnUpgradePointIntoMission(int count, game::MissionId id) override { counts[id] += count; }

    std::map<game::MissionId, int> counts;
};

struct TutorialSpy final : game::TutorialGates {
    explicit TutorialSpy(bool isRunning) { isInTutorial = isRunning; }
    void UnlockButton(game::Lock lock) override { unlocked.push_back(lock); }
    void TurnOnMaskClickFilter() override { ++masks; }

    std::vector<game::Lock> unlocked;
    int masks = 0;
};

} // namespace support
