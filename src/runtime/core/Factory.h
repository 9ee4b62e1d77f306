#pragma once

#include "runtime/core/Owner.h"

#include <functional>

namespace glimmora {

/// A class chosen by configuration: calling it makes an instance.
template <class Base, class... Args>
using Factory = std::function<std::shared_ptr<Base>(Args...)>;

template <class T>
struct Maker {
    template <class... Args>
    std::shared_ptr<T> operator()(Args&&... args) const
    {
        return make<T>(std::forward<Args>(args)...);
    }
};

/// A class as a value, for any factory whose arguments its constructor takes.
template <class T>
inline constexpr Maker<T> classOf;

} // namespace glimmora
