#pragma once

#include "engine/Object.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Assets;
class Camera;
class Canvas;
class DrawList;
class Layout;
class Physics;
class Pointer;
class TextField;

/// Owns the scene and runs its frames.
class World {
public:
    /// A frame never advances time by more than this, however long the last one took.
    static constexpr double kLongestFrame = 0.1;
    static constexpr double kPhysicsStep = 0.02;

    /// Raises an error when the device's asset folder is missing or unreadable.
    explicit World(Device& device);
    /// Frees the scene without making any more calls to it.
    ~World();

    Object& Root() const { return *_root; }
    Device& GetDevice() const { return _device; }
    Assets& GetAssets() const { return *_assets; }
    Physics& GetPhysics() const { return *_physics; }
    Pointer& GetPointer() const { return *_pointer; }
    Camera& GetCamera() const;

    /// Game seconds since the start.
    double Time() const { return _time; }
    float FrameTime() const { return _frameTime; }
    long FrameCount() const { return _frameCount; }

    /// Runs `build`, then the creation and show calls of the components that it added.
    void Build(const std::function<void()>& build);
    /// Queues an event for the next frame.
    void Post(InputEvent event);
    void RunFrame(double elapsed);
    void Draw(Canvas& canvas);
    /// Makes the quit call, once. No frame runs after it.
    void Quit();

    /// The first shown object with the tag; an error when there is none.
    Object& FindByTag(std::string_view tag) const;
    /// Carries out pending layouts. Drawing, hit tests and the end of a frame do it by themselves.
    void SettleLayouts();

    /// Runs a callback; an error that it raises is logged and counted, and goes no further.
    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(error);
        }
    }
    int RaisedErrors() const { return _raisedErrors; }

private:
    friend class Camera;
    friend class Component;
    friend class Layout;
    friend class Object;
    friend class TextField;

    using Routines = std::vector<std::unique_ptr<RunningRoutine>>;

    void Report(const std::exception& error);
    void Deliver(const InputEvent& event);
    void Broadcast(const std::function<void(Component&)>& call);
    void RunCreationCalls();
    void RunFirstFrameCalls();
    void Enlist(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*call)());
    Ref<RunningRoutine> Launch(Routines& list, Component& owner, Routine routine);
    void RunRoutines(Routines& list);
    void FreeDestroyed();

    Device& _device;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<Physics> _physics;
    std::unique_ptr<Pointer> _pointer;
    std::unique_ptr<DrawList> _drawList;
    std::unique_ptr<Object> _root;
    Ref<Camera> _camera;
    Ref<TextField> _focusedField;

    std::vector<InputEvent> _events;
    std::vector<Ref<Component>> _uncreated;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _phases[Component::PhaseCount];
    std::vector<Ref<Layout>> _unsettled;
    std::vector<std::unique_ptr<Object>> _destroyedObjects;
    std::vector<std::unique_ptr<Component>> _removedComponents;
    Routines _routines;
    Routines _tweens;

    double _time = 0;
    double _physicsTime = 0;
    float _frameTime = 0;
    long _frameCount = 0;
    int _buildDepth = 0;
    int _raisedErrors = 0;
    bool _hasQuit = false;
};

} // namespace engine
