/*
 * Eases the camera's resting position towards the target after each frame's updates, or, while a
 * shake lasts, scatters the camera around that position without moving it.
 */
#include "game/battle/hero/SmoothCameraFollow.h"

#include "engine/device/Device.h"
#include "engine/device/Random.h"

#include <cmath>

namespace game {
namespace {

constexpr float kFurthest = 4.9F;
constexpr float kShakeMagnitude = 0.1F;

} // namespace

void SmoothCameraFollow::TriggerShake(float duration) {
    // A new shake replaces the time left of the old one.
    _shakeDuration = duration;
    _isShaking = true;
}

void SmoothCameraFollow::OnCreate() {
    _initialPosition = Owner().WorldPosition();
    _offset = _initialPosition - _links.target.WorldPosition();
}

void SmoothCameraFollow::OnLateFrame() {
    if (_isShaking) {
        Shake();
    } else {
        Follow();
    }
}

void SmoothCameraFollow::Shake() {
    if (_shakeDuration > kRoundingAllowance) {
        // Offsets start from the resting position, not the last shaken one, so they do not add up.
        Owner().SetWorldPosition(_initialPosition + GetDevice().random.InsideUnitSphere() * kShakeMagnitude);
        _shakeDuration -= FrameTime();
    } else {
        _isShaking = false;
        Owner().SetWorldPosition(_initialPosition);
    }
}

void SmoothCameraFollow::Follow() {
    const float x = _links.target.WorldPosition().x;
    // With an offset of 0.5, a target at 3 gives 3.5, while one at 6 gives 4.9, without the
    // offset.
    const Vec2 wanted{std::abs(x) < kFurthest ? x + _offset.x : std::copysign(kFurthest, x), _initialPosition.y};
    _initialPosition = SmoothDamp(_initialPosition, wanted, _currentVelocity, _links.smoothTime, FrameTime());
    Owner().SetWorldPosition(_initialPosition);
}

} // namespace game
