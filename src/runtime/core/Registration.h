#pragma once

#include "runtime/core/Run.h"

namespace glimmora {

/// Singleton<T> as a member instead of a base, for an interface whose implementations have a `singleton` of their own.
template <class T>
class Registration : private Singleton<T> {
public:
    explicit Registration(T* self) : Singleton<T>(self) {}
};

} // namespace glimmora
