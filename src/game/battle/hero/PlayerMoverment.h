#pragma once

#include "game/core/Core.h"

namespace game {

/// Walks the hero up to the nearest enemy on one side, or steps him back when that side is empty.
class PlayerMoverment {
public:
    PlayerMoverment(Object& playerTransform, const Collider& collider)
        : _playerTransform(playerTransform), _collider(collider) {}

    /// Each sets the move up and answers whether there is an enemy to walk to.
    bool MoveLeftDirection(const std::vector<Collider*>& listCollisers) { return Approach(-1, listCollisers); }
    bool MoveRightDirection(const std::vector<Collider*>& listCollisers) { return Approach(1, listCollisers); }
    void Move();
    /// From the target to the hero.
    Vec2 DistanceVec3() const { return _playerTransform.WorldPosition() - _target; }

private:
    bool Approach(float side, const std::vector<Collider*>& enemies);
    void Face(float side);
    void SetTarget(float x, float y);

    Object& _playerTransform;
    const Collider& _collider;
    Vec2 _target{0};
    float _speed = 0;
};

/// The one whose object is closest to the position. The list must not be empty.
const Collider& Nearest(const std::vector<Collider*>& colliders, Vec2 position);

} // namespace game
