#pragma once

#include "engine/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class RunningRoutine;
class World;

/// Seconds: far below a frame, and far above the error of a duration that was written as a float.
constexpr double kRoundingAllowance = 1e-4;

/// Base of a piece of a component that is not a component itself, such as a state of its machine, whose member
/// routines its holder starts: they stop with the holder, before the piece goes.
class ComponentPart {};

namespace detail {

template <class T, class = void>
inline constexpr bool kIsComplete = false;
template <class T>
inline constexpr bool kIsComplete<T, std::void_t<decltype(sizeof(T))>> = true;

/// What a routine's parameter may be: its frame outlives the call that makes it, and keeps only what it holds.
template <class Param, bool kFirst>
constexpr bool IsHeld() {
    using Bare = std::remove_cvref_t<Param>;
    if constexpr (std::is_pointer_v<Bare>) {
        return false;
    } else if constexpr (std::is_reference_v<Param>) {
        // Only as the implicit first parameter of a member routine. A lambda's own type is still being defined here.
        if constexpr (kFirst && std::is_lvalue_reference_v<Param> && std::is_class_v<Bare> && kIsComplete<Bare>) {
            return std::is_base_of_v<Component, Bare> || std::is_base_of_v<ComponentPart, Bare>;
        } else {
            return false;
        }
    } else {
        return true;
    }
}

template <class... Params>
struct HeldByRoutine : std::true_type {};
template <class First, class... Rest>
struct HeldByRoutine<First, Rest...> : std::bool_constant<IsHeld<First, true>() && (IsHeld<Rest, false>() && ...)> {};

} // namespace detail

/// A coroutine that a component runs with `Start`. It waits with `co_await Seconds(s)`, `NextFrame()`, `Until(test)`
/// or another routine. Its arguments outlive the call, so it takes them by value, an object or a component as a
/// `Ref`; the build refuses a reference or a raw pointer. A member routine reaches its own component, or the
/// `ComponentPart` that it belongs to, through `this`, and is started on that component (or the part's holder). It is
/// never a lambda, whose captures the build cannot see.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
    struct promise_type {
        promise_type() = default;
        /// A member routine of a component notes it, so that it is started on no other.
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&... /*rest*/) {
            if constexpr (detail::kIsComplete<Self> && std::is_base_of_v<Component, std::remove_cv_t<Self>>) {
                component = &self;
            }
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        /// The component that the routine is a member of, or that its first parameter refers to.
        const Component* component = nullptr;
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
    friend class Component;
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

/// Checks the parameters of every routine where it is defined.
template <class... Params>
struct std::coroutine_traits<engine::Routine, Params...> {
    static_assert(engine::detail::HeldByRoutine<Params...>::value,
                  "a routine outlives the call that makes it: take an object or a component as a Ref<T>, and the "
                  "rest by value, never as a reference or a raw pointer; only a member routine of a component or "
                  "of an engine::ComponentPart reaches its own through `this`, and a routine is never a lambda");
    using promise_type = engine::Routine::promise_type;
};
