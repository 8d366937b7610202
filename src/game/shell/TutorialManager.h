#pragma once

#include "game/core/Core.h"
#include "game/shell/TutorialStep.h"

#include <array>

namespace engine {
class HoleMask;
} // namespace engine

namespace game {

class CircleTutorialVisual;

/// Leads a new player through the game: shows the steps, opens the locks, and saves and resumes the progress. So that
/// nobody is ever trapped, it checks on every frame that the current step is due, possible and within reach.
class TutorialManager : public Component, public TutorialGates {
public:
    struct LockedControl {
        std::vector<Button*> buttons;
        Object* overlay = nullptr;
    };
    /// A hand that suggests a tap while there is no spotlight.
    struct TapHint {
        Object* object;
        std::function<bool()> isWanted;
    };
    struct Links {
        HoleMask& overlay;
        CircleTutorialVisual& circleTutorialVisual;
        /// Holds the overlay and the messages.
        Object& clickFilter;
        /// The spotlight waits for this screen to close: what it shows is paid for.
        Object& chestScreen;
        /// By `Lock`.
        std::array<LockedControl, kLockCount> listLockButton;
        std::vector<TutorialStep::Links> listTutorialStep;
        std::vector<TapHint> listTutorialTap;
    };
    explicit TutorialManager(Links links) : _links(std::move(links)) {}

    static TutorialManager& Instance() { return dynamic_cast<TutorialManager&>(TutorialGates::Instance()); }

    /// Runs before the player's profile is loaded.
    void InitOnStart();
    /// Start-up has succeeded, so the steps may look at the game.
    void StartGuiding();

    void UnlockButton(Lock lock) override;
    /// Does nothing while the current step is not due, as its target may still be locked.
    void TurnOnMaskClickFilter() override;
    void SetStopSpawn(bool state) { stopSpawn = state; }
    /// Only the battle can bring the next lesson on, and no chest is being opened.
    bool IsAwaitingWaves() const;

private:
    void OnLateFrame() override;

    static void SetLocked(const LockedControl& control, bool isLocked);
    void SetUpTutorialByIndex(int index);
    void SetUpTutorialByProperty(const ReInitTutorialStep& record);
    void NextStepTutorial();
    void TriggerEventTutorial(const TutorialStep& tutorialStep);
    void OnCompleteTutorial();
    void Save() const;

    bool MayGuide() const;
    bool IsStepDue() const;
    void Guide();
    void TurnOffMaskClickFilter();
    void OfferTap();
    void TapEvent(Object& tapObject);
    void TurnOffAllTap();

    Links _links;
    Ref<TutorialStep> _step;
    bool _isGuiding = false;
};

} // namespace game
