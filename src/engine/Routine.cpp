/*
 * Runs a component's routine together with the routines it awaits, as a chain linked by caller and
 * resumed at its innermost end. A Wait suspends the chain by noting a time, a frame and a test in
 * the RunningRoutine; ResumeIfDue checks them, and Resume runs on to the next Wait or the end.
 */
#include "engine/Routine.h"

#include "engine/World.h"

#include <algorithm>

namespace engine {

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

void Routine::await_suspend(Handle caller) const {
    promise_type& promise = _handle.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    // Nothing is resumed here. No Wait is noted, so the loop in Resume goes straight on with the
    // new innermost routine.
    promise.running->_innermost = _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().error) {
        std::rethrow_exception(_handle.promise().error);
    }
}

void Wait::await_suspend(Routine::Handle routine) const {
    RunningRoutine& running = *routine.promise().running;
    const World& world = running._owner.GetWorld();
    // Counting from when the last wait was due keeps a run of waits from drifting with the frame rate.
    running._wakeTime = std::max(running._wakeTime, world.Time() - world.FrameTime()) + seconds;
    running._waitFrame = world.FrameCount();
    running._wait = this;
}

Wait Seconds(double seconds) {
    return {.seconds = seconds, .until = {}};
}

Wait NextFrame() {
    return {};
}

Wait Until(std::function<bool()> test) {
    return {.until = std::move(test)};
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)), _innermost(_routine._handle), _wakeTime(owner.GetWorld().Time()) {
    _innermost.promise().running = this;
    _owner._routines.push_back(this);
}

void RunningRoutine::Stop() {
    if (!_stopped) {
        _stopped = true;
        ExpireRefs();
        std::erase(_owner._routines, this);
    }
}

void RunningRoutine::ResumeIfDue(const World& world) {
    if (_stopped || _waitFrame == world.FrameCount() || world.Time() < _wakeTime - kRoundingAllowance) {
        return;
    }
    try {
        if (_wait != nullptr && _wait->until && !_wait->until()) {
            return;
        }
        if (_wait != nullptr && _wait->seconds <= 0) {
            // A wait without a duration restarts the clock, so that a following Seconds counts
            // from now.
            _wakeTime = world.Time();
        }
        Resume();
    } catch (...) {
        Stop();
        throw;
    }
}

void RunningRoutine::Resume() {
    // Cleared before resuming, since the Wait lives in the routine's frame and goes once that runs
    // on.
    _wait = nullptr;
    while (_wait == nullptr && !_stopped) {
        // A copy, because resuming may put an awaited routine in _innermost.
        const Routine::Handle current = _innermost;
        current.resume();
        if (current.done()) {
            _innermost = current.promise().caller;
            if (!_innermost) {
                Stop();
            }
            // A caller that has been stopped never wakes to pass the error on.
            if (_stopped && current.promise().error) {
                std::rethrow_exception(current.promise().error);
            }
        }
    }
}

} // namespace engine
