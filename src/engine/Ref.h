#pragma once

#include "engine/Error.h"

#include <memory>

namespace engine {

/// Base of whatever a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { ExpireRefs(); }
    void ExpireRefs() {
        _expired = true;
        if (_alive) {
            *_alive = false;
        }
    }

private:
    template <class T>
    friend class Ref;

    const std::shared_ptr<bool>& AliveFlag() const {
        if (!_alive) {
            _alive = std::make_shared<bool>(!_expired);
        }
        return _alive;
    }

    mutable std::shared_ptr<bool> _alive;
    bool _expired = false;
};

/// A weak reference to an object or component. It reads as empty once its target is destroyed, and using an empty
/// one raises an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target), _alive(target != nullptr ? target->AliveFlag() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (Get() == nullptr) {
            throw Error("used a reference to something that is gone");
        }
        return *_target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<bool> _alive;
};

} // namespace engine
