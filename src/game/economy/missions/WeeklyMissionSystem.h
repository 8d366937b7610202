#pragma once

#include "game/core/Core.h"
#include "game/economy/missions/MissionSystem.h"

namespace game {

/// The missions that start over at the first launch of a week.
class WeeklyMissionSystem : public MissionSystem {
public:
    static const Rules kRules;

    explicit WeeklyMissionSystem(Links links) : MissionSystem(std::move(links), kRules) {}

private:
    MissionJson Load() const override;
    void Save(MissionJson record) const override;
};

} // namespace game
