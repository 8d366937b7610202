#pragma once

#include "engine/World.h"
#include "game/battle/BaseState.h"
#include "game/battle/Unit.h"

#include <map>

namespace game {

/// The state machine behind every combat unit. A frame either updates the current state or changes state, never
/// both. Until there is a current state, frames and contacts pass it by.
template <class EState>
class StateManager : public Unit {
public:
    /// Null until the states are built.
    BaseState<EState>* CurrentState() const { return _current != nullptr ? _current->state.get() : nullptr; }
    bool IsInState(EState key) const { return _current != nullptr && _current->state->StateKey() == key; }
    std::string_view StateName() const final { return _current != nullptr ? _current->name : std::string_view(); }

protected:
    /// Builds a state from the arguments and registers it under its own key. `name` is that key's.
    template <class State, class... Args>
    State& AddState(const char* name, Args&&... args) {
        auto owned = std::make_unique<State>(std::forward<Args>(args)...);
        State& state = *owned;
        if (!_states.try_emplace(state.StateKey(), Entry{name, std::move(owned)}).second) {
            throw Error(std::string("a unit has two states for ") + name);
        }
        return state;
    }

    /// Makes a state current without leaving the old one or entering the new.
    BaseState<EState>& SetCurrentState(EState key) {
        _current = &_states.at(key);
        return *_current->state;
    }

    void OnFrame() override {
        if (_current == nullptr) {
            return;
        }
        const EState next = CurrentState()->GetNextState();
        if (_isTransitioningState) {
            return;
        }
        if (IsInState(next)) {
            CurrentState()->UpdateState();
        } else {
            TransitionToState(next);
        }
    }

    void OnContactEnter(Collider& other) override { Report(&BaseState<EState>::OnContactEnter, other); }
    void OnContactStay(Collider& other) override { Report(&BaseState<EState>::OnContactStay, other); }
    void OnContactExit(Collider& other) override { Report(&BaseState<EState>::OnContactExit, other); }

private:
    struct Entry {
        std::string_view name;
        std::unique_ptr<BaseState<EState>> state;
    };

    void TransitionToState(EState stateKey) {
        _isTransitioningState = true;
        // Guarded, because an error that left the flag set would freeze the unit for good.
        GetWorld().Guard([&] {
            CurrentState()->ExitState();
            SetCurrentState(stateKey).EnterState();
        });
        _isTransitioningState = false;
    }

    void Report(void (BaseState<EState>::*call)(Collider&), Collider& other) {
        if (BaseState<EState>* state = CurrentState()) {
            (state->*call)(other);
        }
    }

    std::map<EState, Entry> _states;
    const Entry* _current = nullptr;
    bool _isTransitioningState = false;
};

} // namespace game
