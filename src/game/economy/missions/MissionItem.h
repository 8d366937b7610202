#pragma once

#include "engine/widgets/Image.h"
#include "game/core/Core.h"
#include "game/economy/missions/MissionItemInformation.h"

#include <span>

namespace game {

/// A row of a mission list. It shows whichever mission the order of the list has put in its place.
class MissionItem : public Component {
public:
    struct Links {
        Label& nameMissionText;
        Label& numberDisplayText;
        Slider& slider;
        Button& buttonClaim;
        Button& buttonGo;
        Object& doneMarker;
        /// Sets a claimable row off from the others.
        Object& highlight;
        Image& icon;
        /// By `MissionId`.
        std::span<const char* const> icons;
    };
    explicit MissionItem(Links links) : _links(links) {}

    /// Costs next to nothing when the row shows this already.
    void SetupUIMission(const MissionItemInformation& mission);
    const MissionItemInformation& Mission() const { return _missionItemInformation; }
    MissionState State() const;

    Button& ClaimButton() const { return _links.buttonClaim; }
    Button& GoButton() const { return _links.buttonGo; }

private:
    void ChangeStateButtonMission() const;

    Links _links;
    MissionItemInformation _missionItemInformation;
};

} // namespace game
