#pragma once

#include "runtime/core/Registration.h"

namespace glimmora {

/// The interface's two loading spinners, as the scene's loaders see them. Delays are in seconds.
class ISpinners {
public:
    /// The implementation that was built last. None before the GUI exists.
    static ISpinners* current() { return Singleton<ISpinners>::singleton; }

    /// The small spinner on the selected lifestyle's button.
    virtual void showPreloader(double delay = 0) = 0;
    virtual void hidePreloader(double delay = 0) = 0;
    /// The spinner in the middle of the screen.
    virtual void showSitePreloader(double delay = 0) = 0;
    virtual void hideSitePreloader(double delay = 0) = 0;

protected:
    ~ISpinners() = default;

private:
    Registration<ISpinners> registration_{this};
};

} // namespace glimmora
