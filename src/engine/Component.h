#pragma once

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

namespace engine {

class Collider;
class Object;
class Tween;
class World;
struct Device;

/// A piece of behaviour on an object. It is added with `Object::Add` and has no owner until its constructor is done,
/// so set-up that needs one belongs in `OnCreate`. An error raised in any of its calls ends that call alone.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }
    World& GetWorld() const;
    Device& GetDevice() const;
    /// Seconds since the last frame.
    float FrameTime() const;

    /// Runs the routine up to its first wait. It stops when the object is hidden, and does not start while it is.
    Ref<RunningRoutine> Start(Routine routine);
    Ref<RunningRoutine> Start(const Tween& tween);
    /// Calls `action` after `delay` seconds and then every `interval` seconds.
    Ref<RunningRoutine> Repeat(float delay, float interval, std::function<void()> action);
    void StopRoutines();

    /// Adds a listener to a signal for as long as this component is there: it is cut off once the component is
    /// destroyed. A signal that goes first takes it along.
    template <class Signal, class Listener>
    void Listen(Signal& signal, Listener&& listener) {
        signal.Add(*this, std::forward<Listener>(listener));
    }
    /// The same, in place of the listeners that this component added to the signal before; others' stay.
    template <class Signal, class Listener>
    void ListenAlone(Signal& signal, Listener&& listener) {
        signal.Set(*this, std::forward<Listener>(listener));
    }

    /// Takes this component off its object, with the hide and destroy calls.
    void Remove();

protected:
    /// Right after being added, while the scene or template may still be half built.
    virtual void OnAttach() {}
    /// Once the whole scene or template is built and wired, also on a hidden object.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    /// On the first frame on which the object is shown, before any `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnHide() {}
    /// Also when it is destroyed before its creation call.
    virtual void OnDestroy() {}

    /// These three reach hidden objects too.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

    /// The object or one of its ancestors has moved since its world transform was last read.
    virtual void OnMoved() {}
    /// A child was added, removed, switched on or off, or resized by `SetHeight` or `SetWidth`.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class World;
    friend class Physics;
    friend class RunningRoutine;
    friend void detail::Keep(Component& owner, Connection connection);

    enum Phase { Frame, Animate, LateFrame, PhaseCount };

    // A component that leaves one of these alone drops out of that phase, so idle components cost nothing.
    virtual void OnFrame() { _skips[Frame] = true; }
    virtual void OnAnimate() { _skips[Animate] = true; }
    virtual void OnLateFrame() { _skips[LateFrame] = true; }

    void Create();
    /// Makes the show or hide call that brings the component in line with its object.
    void SyncShown();
    void Destroy();
    void Keep(Connection connection);

    Object* _owner = nullptr;
    std::vector<RunningRoutine*> _routines;
    std::vector<Connection> _connections;
    bool _created = false;
    bool _shown = false;
    bool _started = false;
    bool _destroyed = false;
    bool _skips[PhaseCount] = {};
    bool _listed[PhaseCount] = {};
};

} // namespace engine
