#pragma once

#include "game/core/Core.h"

namespace game {

/// Glides the battle camera sideways after the hero, and shakes it on demand.
class SmoothCameraFollow : public Component {
public:
    struct Links {
        Object& target;
        float smoothTime;
    };
    explicit SmoothCameraFollow(Links links) : _links(links) {}

    void TriggerShake(float duration);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Shake();
    void Follow();

    Links _links;
    Vec2 _offset{0};
    Vec2 _currentVelocity{0};
    /// Where the camera rests, and the centre of a shake.
    Vec2 _initialPosition{0};
    bool _isShaking = false;
    float _shakeDuration = 0;
};

} // namespace game
