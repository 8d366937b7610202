/*
 * Shows a chest as closed, lit or taken, and passes a click on only while it is lit.
 */
#include "game/economy/missions/MissionChest.h"

#include "engine/widgets/Label.h"

namespace game {

void MissionChest::OnSetupDailyMissionChest(int target, bool isClaimed) {
    _targetCount = target;
    _isClaimedChest = isClaimed;
    _links.targetText.SetText(std::to_string(target));
}

void MissionChest::ShowProgress(int claimedMissions, int gems) {
    // With a target of 3, two claimed missions leave the light off and three turn it on, unless
    // the chest is already taken.
    if (!_isClaimedChest && claimedMissions >= _targetCount) {
        TurnOnLight();
    } else {
        TurnOffLight();
    }
    _links.closedLook.SetActive(!_isClaimedChest);
    _links.claimedLook.SetActive(_isClaimedChest);
    _links.conditionText.SetText(fmt::format("Claim {} missions", _targetCount));
    _links.rewardText.SetText(_isClaimedChest ? "Taken" : fmt::format("x{}", gems));
}

void MissionChest::OnClick() {
    // The light doubles as the permission to claim.
    if (_links.lightObject.IsActive()) {
        onClaim();
    }
}

} // namespace game
