#pragma once

#include "platform/HostPage.h"
#include "runtime/core/Callback.h"
#include "runtime/display/DrawingPause.h"

#include <optional>

namespace glimmora {

/// What the embedding page may ask of the visualiser, and the one thing that the visualiser asks of the page.
class HostPageBridge : public Owner {
public:
    struct Handlers {
        Callback<> onEnable;
        /// Not called again until the page has enabled the visualiser.
        Callback<> onDisable;
        /// Takes a lifestyle key.
        Callback<std::string_view> onSwitch;
    };

    /// Offers the page "enableVisualizer", "disableVisualizer" and "switchVisualizer".
    HostPageBridge(HostPage& page, Handlers handlers);

    /// Has the page scroll to the models of the lifestyle of that index.
    void scrollToModels(int index);

private:
    using Arguments = const std::vector<ScriptValue>&;

    void enableVisualizer();
    void disableVisualizer();
    /// The page counts the lifestyles from 1. Anything but one of those numbers is ignored.
    void switchVisualizer(Arguments arguments);

    HostPage& page_;
    Handlers handlers_;
    std::optional<DrawingPause> disabled_;
};

} // namespace glimmora
