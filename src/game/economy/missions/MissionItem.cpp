/*
 * Draws one mission into a row: its bar, count, icon and the button that fits its state.
 * SetupUIMission stores a copy of the mission, and State works out the row's state from that copy,
 * so the copy has to be in place before anything asks for the state.
 */
#include "game/economy/missions/MissionItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace game {

void MissionItem::SetupUIMission(const MissionItemInformation& mission) {
    if (mission == _missionItemInformation) {
        return;
    }
    _missionItemInformation = mission;
    const int count = std::min(mission.Count, mission.Target);
    _links.slider.SetMaxValue(static_cast<float>(mission.Target));
    // A claimable or claimed mission shows a full bar whatever its count. With 14 counted of 10,
    // the text reads 10/10.
    _links.slider.SetValue(static_cast<float>(State() == MissionState::InProgress ? count : mission.Target));
    _links.nameMissionText.SetText(mission.Name);
    _links.numberDisplayText.SetText(fmt::format("{}/{}", count, mission.Target));
    _links.icon.SetSprite(At(_links.icons, mission.Id));
    ChangeStateButtonMission();
}

MissionState MissionItem::State() const {
    const MissionItemInformation& mission = _missionItemInformation;
    // A mission still stored as InProgress is claimable once it reaches its target, so 10 of 10
    // brings up the claim button.
    const bool isDue = mission.IsClaimed == MissionState::InProgress && mission.Count >= mission.Target;
    return isDue ? MissionState::Claimable : mission.IsClaimed;
}

void MissionItem::ChangeStateButtonMission() const {
    const MissionState state = State();
    _links.buttonGo.Owner().SetActive(state == MissionState::InProgress);
    _links.buttonClaim.Owner().SetActive(state == MissionState::Claimable);
    _links.highlight.SetActive(state == MissionState::Claimable);
    _links.doneMarker.SetActive(state == MissionState::Claimed);
}

} // namespace game
