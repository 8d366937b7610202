/*
 * Resets the scale, fires the animation and destroys the owner `kLifetime` seconds later, so an
 * instance serves for a single hit.
 */
#include "game/widgets/NormalEffectHitEnemy.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {

constexpr double kLifetime = 1.5;

} // namespace

void NormalEffectHitEnemy::InitOnStart() {
    Owner().SetScale(1);
    _links.animator.SetTrigger("Play");
    Start(DestroyLater());
}

Routine NormalEffectHitEnemy::DestroyLater() {
    co_await Seconds(kLifetime);
    Owner().Destroy();
}

} // namespace game
