#pragma once

#include "engine/Connection.h"

#include <functional>

namespace engine {

/// A list of listeners, called in the order they were added. A call reaches the listeners that it started with, so
/// they are free to add and remove others, or themselves; only a listener whose connection is cut is passed over.
///
/// `Add` is for a listener that needs nothing which can go before the signal: the parts of the scene that are wired
/// once, when it is built, or the signal's own object. A listener that refers to anything that may go first, a
/// component listening to a signal it does not own above all, is connected with `Connect`, or with
/// `Component::Listen`, and goes with its connection.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Add(Listener listener) { Own().list.push_back(std::make_shared<Entry>(std::move(listener))); }
    /// The listener stays for as long as the answer does.
    Connection Connect(Listener listener) {
        const auto& entry = Own().list.emplace_back(std::make_shared<Entry>(std::move(listener)));
        return {_slots, entry};
    }
    void Clear() {
        if (_slots) {
            _slots->list.clear();
        }
    }
    /// Makes this the only listener.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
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
        explicit Entry(Listener function) : listener(std::move(function)) {}
        Listener listener;
    };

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
