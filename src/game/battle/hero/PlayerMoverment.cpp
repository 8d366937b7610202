#include "game/battle/hero/PlayerMoverment.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "game/battle/ScreenProperty.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kApproachSpeed = 12;
constexpr float kStopShort = 0.5F;
constexpr float kBackStep = 1;
constexpr float kBackStepSeconds = 0.1F;

} // namespace

const Collider& Nearest(const std::vector<Collider*>& colliders, Vec2 position) {
    return **std::ranges::min_element(colliders, {}, [position](const Collider* collider) {
        return Distance(position, collider->Owner().WorldPosition());
    });
}

bool PlayerMoverment::Approach(float side, const std::vector<Collider*>& enemies) {
    const Vec2 position = _playerTransform.WorldPosition();
    if (enemies.empty()) {
        SetTarget(position.x + side * kBackStep, position.y);
        _speed = Distance(position, _target) / kBackStepSeconds;
        Face(-side);
        return false;
    }

    Face(side);
    const Collider& nearest = Nearest(enemies, position);
    const Vec2 enemy = nearest.Owner().WorldPosition();
    const float gap = nearest.Bounds().Size().x / 2 + _collider.Bounds().Size().x / 2;
    if (enemy.y == position.y && std::abs(enemy.x - position.x) <= gap) {
        _target = position;
        _speed = 0;
    } else {
        SetTarget(enemy.x - side * (gap + kStopShort), enemy.y);
        _speed = kApproachSpeed;
    }
    return true;
}

void PlayerMoverment::Move() {
    const float step = _speed * _playerTransform.GetWorld().FrameTime();
    _playerTransform.SetWorldPosition(MoveTowards(_playerTransform.WorldPosition(), _target, step));
    log::Info("Target: ({:.2f}, {:.2f}, 0.00)", _target.x, _target.y);
}

void PlayerMoverment::Face(float side) {
    const Vec2 scale = _playerTransform.Scale();
    _playerTransform.SetScale({std::copysign(scale.x, side), scale.y});
}

void PlayerMoverment::SetTarget(float x, float y) {
    _target = {std::clamp(x, ScreenProperty::LEFT_SCREEN, ScreenProperty::RIGHT_SCREEN), y};
}

} // namespace game
