#pragma once

#include "runtime/core/Registration.h"

namespace glimmora {

/// The user's colour and particle-size sliders, as a change of preset sees them.
class ICustomiseSliders {
public:
    /// The implementation that was built last. None until a GUI builds one.
    static ICustomiseSliders* current() { return Singleton<ICustomiseSliders>::singleton; }

    /// Tweens the two sliders' values, with the default ease.
    virtual void tweenSliders(double colour, double particleSize, double seconds, double delay) = 0;

protected:
    ~ICustomiseSliders() = default;

private:
    Registration<ICustomiseSliders> registration_{this};
};

} // namespace glimmora
