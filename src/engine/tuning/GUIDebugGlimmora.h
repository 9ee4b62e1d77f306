#pragma once

#include "engine/tuning/GUIDebug.h"
#include "engine/tuning/IEditingCommands.h"
#include "runtime/core/Property.h"

namespace glimmora {

/// The tuning panel: it edits the current preset and its current layer while the visualiser runs.
class GUIDebugGlimmora : public GUIDebug {
public:
    /// `target` has the properties "settingsData" and "particleFieldManager". Both arguments must outlive the panel.
    GUIDebugGlimmora(Reflected& target, IEditingCommands& commands) : target_(target), commands_(commands) {}

protected:
    void setUp() override;
    void initControls() override;

private:
    using Command = void (IEditingCommands::*)();

    Callback<> action(Command command);
    void addLayerSliders(bool all);
    void addCommandButtons(bool all);
    void addSelectors(bool all);

    Reflected& target_;
    IEditingCommands& commands_;
};

} // namespace glimmora
