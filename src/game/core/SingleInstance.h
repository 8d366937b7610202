#pragma once

#include "engine/Error.h"

#include <string>
#include <typeinfo>

namespace game {

/// Makes the last `T` built the single instance of its class, until it dies.
template <class T>
class SingleInstance {
public:
    /// An error when there is none.
    static T& Instance(engine::Place place = engine::Place::Here()) {
        if (_instance == nullptr) {
            throw engine::Error(std::string("the scene has no ") + typeid(T).name(), place);
        }
        return static_cast<T&>(*_instance);
    }
    static bool HasInstance() { return _instance != nullptr; }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() { _instance = this; }
    ~SingleInstance() {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    static inline SingleInstance* _instance = nullptr;
};

} // namespace game
