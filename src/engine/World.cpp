/*
 * Advances the scene frame by frame and holds the queues that decide when a component is called.
 * Components wait in `_uncreated` for their creation calls and in `_unstarted` for their first
 * frame, and started ones stand on the phase lists. Queues are emptied by exchange or walked by
 * position, so that a call may add to them. Stopped routines, removed components and destroyed
 * objects are freed as the last step of a frame, after its calls.
 */
#include "engine/World.h"

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/device/Device.h"
#include "engine/drawing/DrawList.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextField.h"

#include <algorithm>

namespace engine {

World::World(Device& device)
    : _device(device),
      _assets(std::make_unique<Assets>(device.files)),
      _physics(std::make_unique<Physics>()),
      _pointer(std::make_unique<Pointer>(*this)),
      _drawList(std::make_unique<DrawList>()),
      _root(std::make_unique<Object>(*this, nullptr, "Scene")) {}

// Members go in reverse order, so the scene under `_root` is destroyed while the pointer, physics
// and assets still exist.
World::~World() = default;

Camera& World::GetCamera() const {
    if (!_camera) {
        throw Error("the scene has no camera");
    }
    return *_camera;
}

// Builds may nest, and only the outermost makes the calls: a build inside another takes the depth
// from 2 to 1 and runs nothing, so creation calls wait until the whole is built. A failed build
// lowers the depth too, or later ones would not get back to 0.
void World::Build(const std::function<void()>& build) {
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        throw;
    }
    if (--_buildDepth == 0) {
        RunCreationCalls();
    }
}

void World::Post(InputEvent event) {
    _events.push_back(std::move(event));
}

void World::RunFrame(double elapsed) {
    if (_hasQuit) {
        return;
    }
    // A frame of 0.5 s counts as 0.1, and a negative one as 0.
    elapsed = std::clamp(elapsed, 0.0, kLongestFrame);
    _time += elapsed;
    _frameTime = static_cast<float>(elapsed);
    ++_frameCount;

    _pointer->BeginFrame();
    for (const InputEvent& event : std::exchange(_events, {})) {
        Guard([&] { Deliver(event); });
    }
    // Physics catches up in fixed steps and carries the rest over: a first frame of 0.05 s makes
    // two steps and leaves 0.01. The allowance keeps a step from slipping a frame when the sums
    // fall just short.
    while (_physicsTime + kPhysicsStep <= _time + kRoundingAllowance) {
        _physicsTime += kPhysicsStep;
        _physics->Step();
    }
    RunFirstFrameCalls();
    RunPhase(Component::Frame, &Component::OnFrame);
    RunRoutines(_routines);
    // What has appeared since gets its first call before it is ever drawn.
    RunFirstFrameCalls();
    RunRoutines(_tweens);
    RunPhase(Component::Animate, &Component::OnAnimate);
    SettleLayouts();
    RunPhase(Component::LateFrame, &Component::OnLateFrame);
    FreeDestroyed();
}

void World::Draw(Canvas& canvas) {
    _drawList->Collect(*this);
    _drawList->Draw(canvas);
}

void World::Quit() {
    if (_hasQuit) {
        return;
    }
    // Set before the calls, so a component that quits again from `OnQuit` starts no second round.
    _hasQuit = true;
    Broadcast([](Component& component) { component.OnQuit(); });
}

Object& World::FindByTag(std::string_view tag) const {
    if (Object* found = _root->Search([tag](const Object& object) { return object.tag == tag && object.IsShown(); })) {
        return *found;
    }
    throw Error("nothing in the scene has the tag " + std::string(tag));
}

void World::SettleLayouts() {
    while (!_unsettled.empty()) {
        for (const Ref<Layout>& layout : std::exchange(_unsettled, {})) {
            if (layout) {
                layout->Settle();
            }
        }
    }
}

void World::Report(const std::exception& error) {
    ++_raisedErrors;
    log::Error("{} {}", error.what(), Origin(error));
}

void World::Deliver(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case Pause:
    case Resume:
        _pointer->CancelPress();
        Broadcast([&](Component& component) { component.OnPause(event.kind == Pause); });
        break;
    case FocusLost:
        _pointer->CancelPress();
        [[fallthrough]];
    case FocusGained:
        Broadcast([&](Component& component) { component.OnFocus(event.kind == FocusGained); });
        break;
    case Text:
    case Enter:
    case Backspace:
    case Escape:
    case PointerDown:
        if (_focusedField) {
            _focusedField->Handle(event);
        }
        [[fallthrough]];
    default:
        _pointer->Handle(event);
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    // Gathered before the first call, so components added on the way are left out. The flags are
    // read just before each call, so one destroyed by an earlier call is passed over.
    std::vector<Component*> components;
    _root->CollectComponents(components);
    for (Component* component : components) {
        if (component->_created && !component->_destroyed) {
            Guard([&] { call(*component); });
        }
    }
}

void World::RunCreationCalls() {
    while (!_uncreated.empty()) {
        const std::vector<Ref<Component>> batch = std::exchange(_uncreated, {});
        // The whole batch goes through `Create` before `SyncShown` begins, so the second call can
        // count on its neighbours. A `Build` inside `Create` finds only newly queued components,
        // since this batch has already left the queue.
        for (const auto call : {&Component::Create, &Component::SyncShown}) {
            for (const Ref<Component>& component : batch) {
                if (component) {
                    (*component.*call)();
                }
            }
        }
    }
}

void World::RunFirstFrameCalls() {
    for (RunCreationCalls(); !_unstarted.empty(); RunCreationCalls()) {
        for (const Ref<Component>& entry : std::exchange(_unstarted, {})) {
            Component* component = entry.Get();
            if (component != nullptr && component->_shown && !component->_started) {
                // Set first, since `Enlist` would put an unstarted component back on this list,
                // without end. Enlisting before the call keeps the component in its phases even
                // when `OnFirstFrame` throws.
                component->_started = true;
                Enlist(*component);
                Guard([component] { component->OnFirstFrame(); });
            }
        }
    }
}

void World::Enlist(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (!component._skips[phase] && !component._listed[phase]) {
            component._listed[phase] = true;
            _phases[phase].emplace_back(component);
        }
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*call)()) {
    std::vector<Ref<Component>>& list = _phases[phase];
    const auto takesPart = [phase](const Component* component) {
        return component != nullptr && component->_shown && !component->_skips[phase];
    };
    bool hasLeavers = false;
    // By position and only so far, since a call may add to the list.
    for (std::size_t position = 0, count = list.size(); position < count; ++position) {
        Component* component = list[position].Get();
        if (takesPart(component)) {
            Guard([component, call] { (component->*call)(); });
        } else {
            hasLeavers = true;
        }
    }
    if (hasLeavers) {
        // Tested afresh, since a later call may have shown a component again after the loop passed
        // it. Clearing `_listed` lets `Enlist` add a leaver back.
        std::erase_if(list, [&](const Ref<Component>& entry) {
            if (entry) {
                entry->_listed[phase] = takesPart(entry.Get());
            }
            return !takesPart(entry.Get());
        });
    }
}

Ref<RunningRoutine> World::Launch(Routines& list, Component& owner, Routine routine) {
    if (!owner.Owner().IsShown() || owner._destroyed) {
        return {};
    }
    // The routine lives on the heap, so `running` stays valid when its first stretch launches
    // others and the list grows.
    RunningRoutine& running = *list.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Guard([&] { running.ResumeIfDue(*this); });
    return running;
}

void World::RunRoutines(Routines& list) {
    // Routines launched meanwhile lie beyond `count` and have had their first turn in `Launch`.
    // Stopped ones keep their place until `FreeDestroyed`, so positions hold.
    for (std::size_t position = 0, count = list.size(); position < count; ++position) {
        Guard([&] { list[position]->ResumeIfDue(*this); });
    }
}

void World::FreeDestroyed() {
    for (Routines* list : {&_routines, &_tweens}) {
        std::erase_if(*list, [](const auto& routine) { return routine->_stopped; });
    }
    _removedComponents.clear();
    _destroyedObjects.clear();
}

} // namespace engine
