#pragma once

#include "game/core/Core.h"

namespace game {

/// One state of a combat unit. It lives as long as its machine, so its fields keep their values between visits.
template <class EState>
class BaseState {
public:
    explicit BaseState(EState key) : _stateKey(key) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    EState StateKey() const { return _stateKey; }

    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual void UpdateState() {}
    /// The player pressed left (-1) or right (+1).
    virtual void ShouldClick(float /*dir*/) {}
    /// The state that the unit should be in now. Asked exactly once a frame, so it may advance timers.
    virtual EState GetNextState() = 0;
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

private:
    EState _stateKey;
};

/// A state with the context record that all the states of its unit share.
template <class EState, class Context>
class UnitState : public BaseState<EState> {
public:
    UnitState(Context& context, EState key) : BaseState<EState>(key), _context(context) {}

protected:
    Context& _context;
};

} // namespace game
