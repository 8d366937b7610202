#pragma once

#include "engine/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RunningRoutine;
class World;

/// Seconds: far below a frame, and far above the error of a duration that was written as a float.
constexpr double kRoundingAllowance = 1e-4;

/// A coroutine that a component runs with `Start`. It waits with `co_await Seconds(s)`, `NextFrame()`, `Until(test)`
/// or another routine. Its arguments outlive the call, so it takes them by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr error;
    };

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. Every wait lasts until the next frame at least.
struct Wait {
    double seconds = 0;
    std::function<bool()> until;

    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)
};

Wait Seconds(double seconds);
Wait NextFrame();
/// g++ 12 destroys a lambda written inside a `co_await` twice: let it capture only references and plain values.
Wait Until(std::function<bool()> test);

/// A started routine. A `Ref` to it reads as empty once it has ended or been stopped.
class RunningRoutine : public Referable {
public:
    RunningRoutine(Component& owner, Routine routine);

    /// Safe from inside the routine itself, which then goes on to its next wait and no further.
    void Stop();

private:
    friend class World;
    friend class Component;
    friend class Routine;
    friend struct Wait;

    void ResumeIfDue(const World& world);
    void Resume();

    Component& _owner;
    Routine _routine;
    Routine::Handle _innermost;
    const Wait* _wait = nullptr;
    double _wakeTime = 0;
    long _waitFrame = -1;
    bool _stopped = false;
};

} // namespace engine
