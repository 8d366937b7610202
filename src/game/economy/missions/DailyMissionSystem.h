#pragma once

#include "game/core/Core.h"
#include "game/economy/missions/MissionSystem.h"

namespace game {

/// The missions that start over at the first launch of a day.
class DailyMissionSystem : public MissionSystem {
public:
    static const Rules kRules;

    explicit DailyMissionSystem(Links links) : MissionSystem(std::move(links), kRules) {}

private:
    MissionJson Load() const override;
    void Save(MissionJson record) const override;
};

} // namespace game
