#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners, called in the order they were added. A call reaches the listeners that it started with, so
/// they are free to add and remove others, or themselves.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// The answer is the key for `Remove`.
    int Add(Listener listener) {
        _entries.push_back({++_lastKey, std::move(listener)});
        return _lastKey;
    }
    void Remove(int key) {
        std::erase_if(_entries, [key](const Entry& entry) { return entry.key == key; });
    }
    void Clear() { _entries.clear(); }
    /// Makes this the only listener.
    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(_entries)) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        int key;
        Listener listener;
    };
    std::vector<Entry> _entries;
    int _lastKey = 0;
};

} // namespace engine
