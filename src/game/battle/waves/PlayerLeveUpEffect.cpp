/*
 * Fires the animation's trigger, then waits 2.1 seconds in a routine before switching off the
 * object that carries the component.
 */
#include "game/battle/waves/PlayerLeveUpEffect.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {

constexpr float kSeconds = 2.1F;

} // namespace

void PlayerLeveUpEffect::SetUp() {
    ActiveAnim();
    Start(CloseAfterAnimation(kSeconds));
}

void PlayerLeveUpEffect::ActiveAnim() const {
    _links.animator.SetTrigger("ShowUp");
}

Routine PlayerLeveUpEffect::CloseAfterAnimation(float totalTime) {
    co_await Seconds(totalTime);
    Owner().SetActive(false);
}

} // namespace game
