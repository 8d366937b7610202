/*
 * Carries a component through creation, showing, hiding and destruction, and ties its routines and
 * signal connections to that life. The hooks for these steps run under the world's guard, and the
 * flags are set before the hook is called, so a hook that comes back in here finds the new state.
 */
#include "engine/Component.h"

#include "engine/World.h"
#include "engine/animation/Tween.h"

#include <algorithm>

namespace engine {
namespace {

Routine Repeating(Ref<Component> owner, float delay, float interval, std::function<void()> action) {
    co_await Seconds(delay);
    for (;;) {
        // Guarded inside the loop, so an action that fails is still called again after the
        // interval.
        owner->GetWorld().Guard(action);
        co_await Seconds(interval);
    }
}

} // namespace

void detail::Keep(Component& owner, Connection connection) {
    owner.Keep(std::move(connection));
}

World& Component::GetWorld() const {
    return _owner->GetWorld();
}

Device& Component::GetDevice() const {
    return GetWorld().GetDevice();
}

float Component::FrameTime() const {
    return GetWorld().FrameTime();
}

Ref<RunningRoutine> Component::Start(Routine routine) {
    const Component* own = routine._handle.promise().component;
    if (own != nullptr && own != this) {
        throw Error("a routine that refers to a component by reference was started on another: start it on that "
                    "component, or pass the component as a Ref<T>");
    }
    return GetWorld().Launch(GetWorld()._routines, *this, std::move(routine));
}

Ref<RunningRoutine> Component::Start(const Tween& tween) {
    return GetWorld().Launch(GetWorld()._tweens, *this, Tween::Run(tween._steps, *_owner));
}

Ref<RunningRoutine> Component::Repeat(float delay, float interval, std::function<void()> action) {
    return Start(Repeating(*this, delay, interval, std::move(action)));
}

void Component::StopRoutines() {
    // Relies on Stop taking the routine off this list; otherwise the loop would not end.
    while (!_routines.empty()) {
        _routines.back()->Stop();
    }
}

void Component::Keep(Connection connection) {
    // Sweeping out the connections of signals that are gone only as often as the list doubles keeps a component
    // that listens to many short-lived signals from paying for them again and again.
    if (_connections.size() == _connections.capacity()) {
        std::erase_if(_connections, [](const Connection& each) { return !each.IsConnected(); });
        // With 8 places full, 5 live connections grow the list to 16, while 4 leave it at 8 with
        // half free.
        if (_connections.size() > _connections.capacity() / 2) {
            _connections.reserve(2 * _connections.capacity());
        }
    }
    _connections.push_back(std::move(connection));
}

void Component::Remove() {
    if (_destroyed) {
        return;
    }
    Destroy();
    auto& siblings = _owner->_components;
    // Looked up only after the destroy calls, since those may have changed the list of siblings.
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The world takes ownership, so the component is not freed while its own method is still
    // running.
    GetWorld()._removedComponents.push_back(std::move(*own));
    siblings.erase(own);
}

void Component::Create() {
    if (!_destroyed) {
        _created = true;
        GetWorld().Guard([this] { OnCreate(); });
    }
}

void Component::SyncShown() {
    const bool shown = _owner->IsShown() && !_destroyed;
    // Comes before the check on creation, so routines started from an early hook are stopped too.
    if (!shown) {
        StopRoutines();
    }
    if (!_created || shown == _shown) {
        return;
    }
    _shown = shown;
    if (shown) {
        GetWorld().Enlist(*this);
    }
    GetWorld().Guard([this, shown] { shown ? OnShow() : OnHide(); });
}

void Component::Destroy() {
    if (_destroyed) {
        return;
    }
    // Set first: SyncShown then counts the component as hidden and makes the hide call if it was
    // shown, and a nested Destroy returns at once. Connections and references go only after
    // OnDestroy, which can still use them.
    _destroyed = true;
    SyncShown();
    GetWorld().Guard([this] { OnDestroy(); });
    _connections.clear();
    ExpireRefs();
}

} // namespace engine
