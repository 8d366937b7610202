#pragma once

#include "engine/Template.h"
#include "game/core/Core.h"
#include "game/core/SingleInstance.h"
#include "game/widgets/RewardTiles.h"

#include <array>
#include <chrono>

namespace game {

/// Pays the player for time, in the game and away from it, and runs the quick earnings: a few hours' worth at once, a
/// few times a day.
class MeditateManager : public Component, public SingleInstance<MeditateManager> {
public:
    struct Links {
        /// The rows of tiles: the idle popup's, then the quick-earning popup's.
        std::array<Ref<Object>, 2> listContainer;
        /// Gold, experience, equipment.
        std::array<Sprite, 3> listImgSprite;
        /// `Normal`, `Good`, `Better`.
        std::array<Sprite, 3> listFrameSprite;
        Object& claimButton;
        /// Stands in for that button while there is nothing to claim.
        Object& claimPlaceholder;
        /// Shown while no quick earning is left.
        Object& usedUpMarker;
        Label& afkDisplayText;
        Label& coinDisplayText;
        Label& expDisplayText;
        Label& remainingText;
        Button& buttonPatrol;
        /// It slides.
        Object& meditatePopup;
        Object& quickEarningPopup;
        Object& inforPopup;
        Template<MeditateObject> item;
    };
    explicit MeditateManager(Links links) : _links(std::move(links)) {}

    /// Loads the timer, adds the time away and starts it.
    void OnInitNewMeditate();
    /// Works out the reward of a loaded timer, from the hero's level that the battle has loaded since.
    void OnHeroLoaded();

    void OnClaimReward();
    void OnButtonClosePopup();
    void OnOpenInforPopup() { _links.inforPopup.SetActive(true); }
    void OnCloseInforPopup() { _links.inforPopup.SetActive(false); }

    void OnSetupQuickEarning();
    void OnClaimRewardQuickEarning();

private:
    enum class Container { Idle, Quick };
    enum class Icon { Gold, Exp, Equipment };

    /// What a popup shows, and its claim pays.
    struct Reward {
        int coinDisplay = 0;
        int expDisplay = 0;
        std::vector<MeditateItemProperty> meditateItemProperty{};
        ItemList listInfors{};
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnHide() override { SaveTimeWhenExit(); }
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    std::chrono::seconds OnInitTimeTrackerOffline() const;
    std::chrono::seconds IdleTime() const;
    void DisplayTime();
    void SaveTimeWhenExit();
    void SaveTimer();
    /// Leaves the saved time and its moment as they are, so that it takes one write, which no kill can split.
    void SaveCount() const;

    void OnUpdateMeditateState();
    void OnSetupMeditate(int level);
    void OnOpenEarningPopup();
    void ShowRates(int level) const;
    void ShowClaim(bool canClaim) const;
    Reward BuildReward(int level, int hours, Container container) const;
    MeditateItemProperty InitResourceReward(int number, Icon icon, RankItem frame, Container container) const;
    Object& Row(Container container) const { return *At(_links.listContainer, container); }
    static void Pay(const Reward& reward);

    Routine OnDelayedInitCountQuickEarning();
    void ResetCountIfDue();
    void SetCount(int count);

    Links _links;
    Reward _idleReward;
    Reward _quickReward;
    /// The saved time plus the time away. A clock that was set back can make it negative.
    std::chrono::seconds _baseTime{0};
    std::chrono::seconds _savedTime{0};
    double _timeElapsed = 0;
    std::optional<std::chrono::seconds> _shownTime;
    bool _timerIsRunning = false;
    bool _isRewardDue = false;
    /// The quick earnings left today.
    int _count = 0;
    bool _isResetDue = false;
};

} // namespace game
