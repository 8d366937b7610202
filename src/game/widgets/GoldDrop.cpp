/*
 * A pickup hops to its first position, hovers, and only then does the tween's callback let
 * `OnFrame` steer it to the target.
 */
#include "game/widgets/GoldDrop.h"

#include "engine/animation/Tween.h"
#include "game/profile/ResourceManager.h"

namespace game {
namespace {

constexpr float kJumpSeconds = 0.25F;
constexpr float kHoverSeconds = 0.25F;
constexpr float kSpeed = 10;
constexpr float kArrivalDistance = 0.1F;

} // namespace

void GoldDrop::SetUp(Vec2 firsrtStepPosition, Object& targetTransform, float quantity) {
    // Pays out what an earlier use still carries before `_quantity` is overwritten. Stopping the
    // routines next keeps the old tween from setting `_isMoving` during the new hop.
    Credit();
    StopRoutines();
    _quantity = quantity;
    _isMoving = false;
    _targetTransform = targetTransform;
    Start(
        Tween().MoveLocal(firsrtStepPosition, kJumpSeconds).Interval(kHoverSeconds).Call([this] { _isMoving = true; }));
}

void GoldDrop::OnFrame() {
    if (!_isMoving) {
        return;
    }
    // Read anew in each frame, so the pickup follows a target that moves.
    const Vec2 target = _targetTransform->WorldPosition();
    const Vec2 position = MoveTowards(Owner().WorldPosition(), target, kSpeed * FrameTime());
    Owner().SetWorldPosition(position);
    if (Distance(position, target) < kArrivalDistance) {
        _isMoving = false;
        Owner().SetActive(false);
        Credit();
    }
}

void GoldDrop::Credit() {
    // Every credit rewrites the save, which the three empty pickups of a kill have no reason to do.
    if (_quantity != 0) {
        // The exchange empties the pickup as it pays, so a later `Credit` adds nothing.
        ResourceManager::Instance().AddResourceByType(TypeResource::Gold, std::exchange(_quantity, 0));
    }
}

} // namespace game
