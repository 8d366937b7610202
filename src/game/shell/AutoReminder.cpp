/*
 * Adds up frame time while the tutorial awaits waves, Auto is off and the pointer is up, and
 * lights the spotlight after kPatienceSeconds. Anything else sets the count back to 0.
 */
#include "game/shell/AutoReminder.h"

#include "engine/World.h"
#include "engine/input/Pointer.h"
#include "game/battle/hero/PlayerStateMachine.h"
#include "game/shell/TutorialManager.h"

namespace game {
namespace {

constexpr float kPatienceSeconds = 20;

} // namespace

void AutoReminder::OnLateFrame() {
    const Pointer& pointer = GetWorld().GetPointer();
    const bool isIdle = _links.tutorial.IsAwaitingWaves() && !PlayerStateMachine::Instance().IsAutomaticMode() &&
                        !pointer.IsDown() && !pointer.WentDown();
    _idleSeconds = isIdle ? _idleSeconds + FrameTime() : 0;
    const bool isLit = _idleSeconds > kPatienceSeconds;
    if (isLit) {
        // Runs on each lit frame, so `uncover` must bear repeated calls.
        _links.uncover();
    }
    _links.spotlight.SetActive(isLit);
}

} // namespace game
