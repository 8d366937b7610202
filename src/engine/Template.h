#pragma once

#include "engine/World.h"

namespace engine {

/// Builds a fresh copy of something under a parent, and answers its object or its main component.
template <class T>
using Template = std::function<T&(Object& parent)>;

/// The copy's creation calls run once it is whole, before this returns.
template <class T>
T& Instantiate(const Template<T>& build, Object& parent) {
    T* copy = nullptr;
    parent.GetWorld().Build([&] { copy = &build(parent); });
    return *copy;
}

} // namespace engine
