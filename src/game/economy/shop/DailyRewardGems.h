/*
 * Declares the daily gem claim, whose single flag decides both what the button does and which
 * labels are shown.
 */
#pragma once

#include "game/core/Core.h"
#include "game/core/SingleInstance.h"

namespace game {

/// The shop's free gems, to be claimed once a day.
class DailyRewardGems : public Component, public SingleInstance<DailyRewardGems> {
public:
    struct Links {
        Object& stateImage;
        Object& purchaseText;
        Object& freeText;
        Button& rewardGemButton;
    };
    static constexpr float kGems = 50;

    explicit DailyRewardGems(Links links) : _links(links) {}

    void InitDailyRewardGems();

private:
    void OnCreate() override;
    void onSetupDaily(); // NOLINT(readability-identifier-naming)
    void SetClaimed(bool isClaim);
    void Save() const;

    Links _links;
    // False until InitDailyRewardGems has set it, so that must run before the button can be
    // pressed.
    bool _isClaim = false;
};

} // namespace game
