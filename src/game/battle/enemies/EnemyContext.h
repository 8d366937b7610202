#pragma once

#include "engine/World.h"
#include "game/battle/DebuffState.h"
#include "game/battle/enemies/Tactics.h"
#include "game/core/Core.h"
#include "game/profile/ElementalAttributes.h"

namespace game {

class PlayerStateMachine;

/// The way that a kind's art looks at a positive x scale.
enum class ArtFacing { Left, Right };

/// What the states of one enemy share, with the moves that several kinds make.
struct EnemyContext {
    Collider& collider;
    Animator& animator;
    /// The hero's object.
    Object& target;
    Object& transform;
    PlayerStateMachine& hero;
    Health health{};
    DebuffState debuffState{};
    /// The damage of one strike or arrow.
    float attack = 0;
    bool isAlive = true;

    float FrameTime() const { return transform.GetWorld().FrameTime(); }
    Random& GetRandom() const;
    float DistanceToHero() const { return Distance(transform.WorldPosition(), target.WorldPosition()); }
    Situation Survey() const;
    /// The point that far ahead of the hero, kept on the battlefield.
    Vec2 InFrontOfHero(float distance) const;
    /// A random step to either side of the hero, of `nearest` or more, and a little up or down.
    Vec2 DrawBlinkOffset(float nearest) const;

    void SetTouchable(bool touchable) const;
    /// Turns to the hero unless he is within `deadBand` to either side.
    void ChangeScaleX(ArtFacing art, float deadBand = 0) const;
    /// One frame's walk towards the hero.
    void Chase(ArtFacing art, float speed) const;
    void MoveTowards(Vec2 position, float speed) const;
};

using RangeEnemyContext = EnemyContext;
using MiniBossContext = EnemyContext;
using BossContext = EnemyContext;

bool IsHero(const Collider& collider);

} // namespace game
