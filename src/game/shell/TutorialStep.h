#pragma once

#include "engine/Signal.h"
#include "game/core/Core.h"
#include "game/core/TutorialGates.h"

namespace game {

/// Where the tutorial takes up again when the game was left after a step.
struct ReInitTutorialStep {
    int index = 0;
    int waveCount = 0;
    bool isStopSpawn = false;
    std::vector<Lock> listIndexUnlockButton{};
    std::function<void()> eventSetup{};
};

/// The current step of the tutorial. It sits on its target's button, and shows its message for as long as it does.
class TutorialStep : public Component {
public:
    struct Links {
        /// An object with a button, asked for when the step begins.
        std::function<Object&()> target;
        Object* messageObject = nullptr;
        int indexShape = 0;
        /// The step opens a lesson, and stays dark until a wave gate holds the battle.
        bool waitsForGate = false;
        /// Puts the screens into the state that the step needs. It is called on every frame of the spotlight.
        std::function<void()> prepare{};
        /// What the step asks for is done already, or cannot be done.
        std::function<bool()> isMoot{};
        /// Runs when the step ends, ahead of the next one.
        std::function<void()> eventNextTutorial{};
        ReInitTutorialStep reInitTutorialStep{};
    };
    /// The template must outlive the step.
    explicit TutorialStep(const Links& stepTemplate) : links(stepTemplate) {}

    const Links& links;
    Signal<> onTargetClicked;

private:
    void OnAttach() override;
    void OnDestroy() override;
    void ShowMessage(bool isShown) const;
};

} // namespace game
