#pragma once

#include "platform/Platform.h"

#include <functional>

namespace glimmora {

/// One run of the program on a platform. Only one exists at a time, and static state lasts only as long as it does.
class Run {
public:
    explicit Run(Platform& platform);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    static bool exists();
};

/// The platform of the present run.
Platform& platform();

/// Puts static state back at the end of every run. It stands in the source file that defines that state:
///
///     int LifeStyleState::activeIndex = 0;
///     const ResetAfterRun reset{[] { LifeStyleState::activeIndex = 0; }};
struct ResetAfterRun {
    explicit ResetAfterRun(std::function<void()> reset);
};

/// Gives `T` a `singleton`: the instance built last, and none once that has gone.
template <class T>
class Singleton {
public:
    static inline T* singleton = nullptr;

protected:
    explicit Singleton(T* self) : self_(self) { singleton = self; }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    ~Singleton()
    {
        if (singleton == self_)
            singleton = nullptr;
    }

private:
    T* self_;
};

} // namespace glimmora
