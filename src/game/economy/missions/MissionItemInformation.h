#pragma once

#include "game/core/MissionCounter.h"

#include <string>

namespace game {

// Saves store both enums as integers.

enum class MissionState { InProgress, Claimable, Claimed };

/// Where a mission's Go button leads.
enum class MissionType { UpgradeScreen, ShopScreen, GameplayScreen, ProfileScreen };

constexpr int kMissionCount = static_cast<int>(MissionId::WatchAds) + 1;

/// One mission of a list, and how far the player has come with it.
struct MissionItemInformation {
    bool operator==(const MissionItemInformation&) const = default;

    // NOLINTBEGIN(readability-identifier-naming)
    MissionId Id{};
    std::string Name;
    /// May overshoot the target.
    int Count = 0;
    int Target = 0;
    MissionState IsClaimed{};
    game::MissionType MissionType{};
    // NOLINTEND(readability-identifier-naming)
};

} // namespace game
