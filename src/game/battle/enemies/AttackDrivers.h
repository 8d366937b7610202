#pragma once

#include "game/battle/enemies/EnemyContext.h"

// The attacks that enemies announce on the floor.
namespace game {

class EllipseAttackArea;
class ProgressBarAttack;

/// The archer's shot, which comes down where the hero stood.
class RangeEnemyAttack {
public:
    explicit RangeEnemyAttack(RangeEnemyContext& context) : _context(context) {}
    void SpawnArrow() const;

private:
    RangeEnemyContext& _context;
};

/// The boss's pool of lava under the hero.
class CastLavaBoss {
public:
    explicit CastLavaBoss(BossContext& context) : _context(context) {}
    void SpawnLava() const;

private:
    BossContext& _context;
};

/// An attack in two stretches: the enemy winds up, then moves. The frame that ends the first also counts for the
/// second.
class TimedCast {
public:
    explicit TimedCast(EnemyContext& context) : _context(context) {}
    virtual ~TimedCast() = default;

    void UpdateProgressBar();
    bool IsMoving() const { return _phase == Phase::Moving; }
    bool IsCompleted() const { return _phase == Phase::Completed; }

protected:
    void Begin(float castSeconds, float moveSeconds);
    /// A tenth of the hero's maximum health.
    float Damage() const;

    virtual void OnCasting() {}
    virtual void OnMoveStart() {}
    virtual void OnMoving() {}
    virtual void OnCompleted() = 0;

    EnemyContext& _context;

private:
    enum class Phase { Casting, Moving, Completed };

    Phase _phase = Phase::Completed;
    float _currentTime = 0;
    float _totalTime = 0;
    float _totalTimeMoving = 0;
};

/// The boss's swing over a growing ellipse.
class CastSlashBoss final : public TimedCast {
public:
    using TimedCast::TimedCast;

    void SetUp(float lengthAnimationClip);
    /// Has the ellipse removed soon, if it is still there.
    void OnDestroyBoss();

private:
    void OnMoveStart() override;
    void OnCompleted() override;

    Ref<EllipseAttackArea> _ellipseAttackArea;
};

/// An attack of the mini-boss along a bar that fills while it winds up.
class BarCast : public TimedCast {
public:
    using TimedCast::TimedCast;

    /// Has the bar of an unfinished attack removed soon.
    void OnDestroyBoss();

protected:
    /// A new bar under the enemy, which replaces the last.
    ProgressBarAttack& SpawnBar();
    /// `width` is in the bar's own pixels, and `direction` has y upwards.
    void LayBar(float width, Vec2 direction, float fillSeconds, bool isUseForAttack);
    void RemoveBarAfter(float seconds);

private:
    void OnCasting() final;

    Ref<ProgressBarAttack> _progressBarAttack;
};

/// Hits whoever stands on the bar when it is full.
class CastSmashMiniBoss final : public BarCast {
public:
    using BarCast::BarCast;

    void CalculateWidthSlider();

private:
    void OnCompleted() override;
};

/// Dashes along the bar, and hurts by touch.
class CastChargeMiniBoss final : public BarCast {
public:
    using BarCast::BarCast;

    void CalculateWidthSlider();
    /// Every new contact during the dash hurts; one that goes on hurts only if nothing has yet.
    void TouchHero(bool isNewContact);

private:
    void ChangeTargetPos(Vec2 direction);
    void OnMoveStart() override;
    void OnMoving() override;
    void OnCompleted() override;

    /// Only ever grows.
    float _width = 300;
    Vec2 _targetPos{0};
    float _speed = 0;
    bool _enableAttack = false;
};

} // namespace game
