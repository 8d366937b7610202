#pragma once

#include "engine/Connection.h"

#include <functional>

namespace engine {

/// Stands for the scene as the owner of a listener that it wires as it is built, or as one of its templates builds a
/// piece, and that refers only to what outlasts the signal: the scene's parts, or the signal's own object. In the tests
/// the fixture stands in for the scene. A component owns its own listeners.
struct WholeScene {
    explicit WholeScene() = default;
};
inline constexpr WholeScene kWholeScene{};

namespace detail {

template <class>
inline constexpr bool kNever = false;

} // namespace detail

/// A list of listeners, called in the order they were added. A call reaches the listeners that it started with, so
/// they are free to add and remove others, or themselves; only a listener whose connection is cut is passed over.
///
/// Every listener has an owner, and goes with it: a component (`Add(*this, ...)`, or `Component::Listen`), the
/// `Connection` that `Connect` answers, or the whole scene (`Add(kWholeScene, ...)`), where the scene wires its parts.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// The listener stays while `owner` is there, and is cut off once it is destroyed.
    void Add(Component& owner, Listener listener) { detail::Keep(owner, Join(&owner, std::move(listener))); }
    void Add(WholeScene /*scene*/, Listener listener) { Append(nullptr, std::move(listener)); }
    /// Refused, so that a listener which refers to a component cannot outlive it.
    template <class Function>
    void Add(Function&& /*listener*/) {
        static_assert(detail::kNever<Function>,
                      "a listener needs an owner that it goes with: Add(*this, ...) in a component, or "
                      "Add(kWholeScene, ...) where the scene wires its parts as it builds them");
    }
    /// The listener stays for as long as the answer does.
    Connection Connect(Listener listener) { return Join(nullptr, std::move(listener)); }

    /// In place of the listeners that `owner` added before, and of no one else's. Like `Clear`, it leaves a call under
    /// way to reach the listeners that it started with.
    void Set(Component& owner, Listener listener) {
        CutOwned(&owner);
        Add(owner, std::move(listener));
    }
    /// Takes off every listener, whoever added it.
    void Clear() {
        if (_slots) {
            _slots->list.clear();
        }
    }

    void operator()(Args... args) const {
        if (!_slots || _slots->list.empty()) {
            return;
        }
        // The copy keeps each listener alive while it runs, even one that takes itself off or ends the signal.
        for (const std::shared_ptr<detail::Slot>& slot : std::vector(_slots->list)) {
            if (slot->isConnected) {
                static_cast<const Entry&>(*slot).listener(args...);
            }
        }
    }

private:
    struct Entry : detail::Slot {
        Entry(const void* owner, Listener function) : detail::Slot(owner), listener(std::move(function)) {}
        Listener listener;
    };

    const std::shared_ptr<detail::Slot>& Append(const void* owner, Listener listener) {
        return Own().list.emplace_back(std::make_shared<Entry>(owner, std::move(listener)));
    }
    Connection Join(const void* owner, Listener listener) {
        const std::shared_ptr<detail::Slot>& entry = Append(owner, std::move(listener));
        return {_slots, entry};
    }
    void CutOwned(const void* owner) {
        if (_slots) {
            std::erase_if(_slots->list,
                          [owner](const std::shared_ptr<detail::Slot>& slot) { return slot->owner == owner; });
        }
    }

    /// Made with the first listener: most of the scene's signals never get one, and a crowded inventory has tens of
    /// thousands of them.
    detail::Slots& Own() {
        if (!_slots) {
            _slots = std::make_shared<detail::Slots>();
        }
        return *_slots;
    }

    std::shared_ptr<detail::Slots> _slots;
};

} // namespace engine
