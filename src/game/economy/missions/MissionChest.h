#pragma once

#include "engine/Signal.h"
#include "engine/input/PointerHandler.h"
#include "game/core/Core.h"

namespace game {

/// A chest over a mission list. It lights up once enough missions are claimed, and tells what it holds while pressed.
class MissionChest : public PointerHandler {
public:
    struct Links {
        Object& popUpDetails;
        Object& lightObject;
        Object& closedLook;
        Object& claimedLook;
        Label& targetText;
        /// These two are in the details.
        Label& conditionText;
        Label& rewardText;
    };
    explicit MissionChest(Links links) : _links(links) {}

    void OnSetupDailyMissionChest(int target, bool isClaimed);
    /// `gems` is what it would pay now or, short of its target, on reaching it.
    void ShowProgress(int claimedMissions, int gems);
    void MarkClaimed() { _isClaimedChest = true; }

    int TargetCount() const { return _targetCount; }
    bool IsClaimedChest() const { return _isClaimedChest; }

    /// It was tapped while lit.
    Signal<> onClaim;

private:
    void OnPointerDown() override { _links.popUpDetails.SetActive(true); }
    void OnPointerUp() override { _links.popUpDetails.SetActive(false); }
    void OnClick() override;
    /// A lit chest is also its own claim button.
    void TurnOnLight() { _links.lightObject.SetActive(true); }
    void TurnOffLight() { _links.lightObject.SetActive(false); }

    Links _links;
    int _targetCount = 0;
    bool _isClaimedChest = false;
};

} // namespace game
