#pragma once

#include "engine/Signal.h"
#include "game/shell/TutorialStep.h"
#include "scene/shell/Navigation.h"

namespace scene {

constexpr int kFrameShape = 0;
constexpr int kRingShape = 1;

struct ScriptedStep {
    std::string message;
    TutorialStep::Links step;
};

/// What the tutorial says and asks for, step by step.
std::vector<ScriptedStep> TutorialScript(const Layers& layers, const Navigation& navigation, Signal<>& onStartedUp);

/// An action that closes every tab and popup.
std::function<void()> ShowingHome(const Layers& layers, const Navigation& navigation);

/// The button at an address such as "Item/Close"; an error when there is none.
Button& FindButton(const Layers& layers, std::string_view address);
Object& FindScreen(const Object& layer, std::string_view name);

} // namespace scene
