#pragma once

#include "engine/animation/Animator.h"
#include "game/battle/BaseState.h"
#include "game/battle/enemies/EnemyContext.h"

namespace game {

/// A state of a living enemy. Death comes before every other way out of it.
template <class EState>
class LivingState : public UnitState<EState, EnemyContext> {
public:
    using UnitState<EState, EnemyContext>::UnitState;

    EState GetNextState() final {
        if (this->_context.isAlive) {
            return NextWhileAlive();
        }
        OnKilled();
        return EState::Die;
    }

protected:
    virtual EState NextWhileAlive() = 0;
    virtual void OnKilled() {}
};

/// Plays a clip for a fixed time and then goes on.
template <class EState>
class TimedState : public LivingState<EState> {
public:
    struct Timing {
        const char* trigger;
        float seconds;
        EState next = EState::Idle;
        /// The moment of `OnCue`.
        std::optional<float> cue{};
        /// A clip that is left to follow through, because it leads to this state's clip by itself.
        std::string_view leadIn{};
    };

    TimedState(EnemyContext& context, EState key, Timing timing) : LivingState<EState>(context, key), _timing(timing) {}

    void EnterState() override {
        Animator& animator = this->_context.animator;
        if (animator.Current() < 0 || At(animator.Clips(), animator.Current(), "the clips").name != _timing.leadIn) {
            animator.SetTrigger(_timing.trigger);
        }
        _currentTime = 0;
        _cue = _timing.cue;
    }

    void UpdateState() override {
        _currentTime += this->_context.FrameTime();
        if (_cue && _currentTime > *_cue) {
            _cue.reset();
            OnCue();
        }
    }

protected:
    EState NextWhileAlive() override { return _currentTime > _timing.seconds ? NextAfterTime() : this->StateKey(); }
    virtual EState NextAfterTime() { return _timing.next; }
    virtual void OnCue() {}
    void SetSeconds(float seconds) { _timing.seconds = seconds; }

private:
    Timing _timing;
    float _currentTime = 0;
    std::optional<float> _cue;
};

/// Appears, turned to the hero and open to his hits.
template <class EState, ArtFacing Art>
class ShowUpState final : public TimedState<EState> {
public:
    ShowUpState(EnemyContext& context, typename TimedState<EState>::Timing timing)
        : TimedState<EState>(context, EState::ShowUp, timing) {}

    void EnterState() override {
        this->_context.ChangeScaleX(Art);
        this->_context.SetTouchable(true);
        TimedState<EState>::EnterState();
    }
};

/// Vanishes, and appears again beside the hero.
template <class EState>
class BlinkState : public TimedState<EState> {
public:
    BlinkState(EnemyContext& context, float vanishSeconds, EState next)
        : TimedState<EState>(context, EState::Blink,
                             {.trigger = "Blink", .seconds = kSeconds, .next = next, .cue = vanishSeconds}) {}

private:
    static constexpr float kSeconds = 0.7F;

    virtual Vec2 CalculateNewPosition() const = 0;

    void OnCue() final {
        this->_context.animator.SetTrigger("Dodge");
        this->_context.transform.SetWorldPosition(CalculateNewPosition());
        this->_context.ChangeScaleX(ArtFacing::Right);
    }
};

/// Falls, then hides the enemy's object.
template <class EState>
class DieState final : public UnitState<EState, EnemyContext> {
public:
    explicit DieState(EnemyContext& context, float seconds = 0.75F)
        : UnitState<EState, EnemyContext>(context, EState::Die), _totalTime(seconds) {}

    void EnterState() override { this->_context.animator.SetTrigger("Die"); }
    EState GetNextState() override { return EState::Die; }
    void UpdateState() override {
        _timer += this->_context.FrameTime();
        if (_timer > _totalTime) {
            this->_context.transform.SetActive(false);
        }
    }

private:
    float _totalTime;
    float _timer = 0;
};

} // namespace game
