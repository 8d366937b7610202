#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// A signal's listener, as its connections see it.
struct Slot {
    explicit Slot(const void* owner) : owner(owner) {}
    virtual ~Slot() = default;
    /// The component that added it, or none.
    const void* owner;
    bool isConnected = true;
};

/// What a signal shares with its connections, so that either may go first.
struct Slots {
    void Remove(const Slot* slot) {
        std::erase_if(list, [slot](const std::shared_ptr<Slot>& each) { return each.get() == slot; });
    }

    std::vector<std::shared_ptr<Slot>> list;
};

} // namespace detail

/// Keeps a listener on its signal, and takes it off when it is destroyed or given another. The signal may go first,
/// which leaves the connection empty.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(const std::shared_ptr<detail::Slots>& slots, const std::shared_ptr<detail::Slot>& slot)
        : _slots(slots), _slot(slot) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slots = std::move(other._slots);
            _slot = std::move(other._slot);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// The listener is not called again, not even by a call that is under way.
    void Disconnect() {
        if (const std::shared_ptr<detail::Slot> slot = std::exchange(_slot, {}).lock()) {
            slot->isConnected = false;
            if (const std::shared_ptr<detail::Slots> slots = _slots.lock()) {
                slots->Remove(slot.get());
            }
        }
        _slots.reset();
    }
    bool IsConnected() const {
        const std::shared_ptr<detail::Slot> slot = _slot.lock();
        return slot && slot->isConnected;
    }

private:
    std::weak_ptr<detail::Slots> _slots;
    std::weak_ptr<detail::Slot> _slot;
};

class Component;

namespace detail {

/// Hands a connection to the component that owns its listener, which cuts it when it is destroyed.
void Keep(Component& owner, Connection connection);

} // namespace detail

} // namespace engine
