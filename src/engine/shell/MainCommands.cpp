// What the GUI and the tuning panel ask of the shell once it runs. Main.cpp has the start-up and the frame.

#include "engine/particles/ParticleFieldBuffer.h"
#include "engine/particles/ParticleFieldEvent.h"
#include "engine/render/ParticleFieldManager.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/shell/Main.h"
#include "engine/shell/PresetApplier.h"
#include "engine/shell/PresetEditor.h"
#include "engine/tuning/GUIDebugGlimmora.h"
#include "foundation/diagnostics/Trace.h"

#include <fmt/core.h>

namespace glimmora {

void Main::onChangeSectionViaGUI(const NavigationEvent& event)
{
    dtrace("change section", event.selection());
    changeSection(event.selection());
}

// Before the settings have loaded the key cannot be checked, so it is only remembered for
// showFirstPreset. After that an unknown key is reported and changes nothing: lifestyle_ and the
// current preset stay as they were.
void Main::changeSection(const std::string& lifestyle)
{
    if (settingsData && !settingsData->getPresetDataByName(lifestyle))
        return reportError(fmt::format(R"({} has no preset "{}")", configuration_.settingsXMLPath, lifestyle));
    lifestyle_ = lifestyle;
    if (!settingsData)
        return;
    if (configuration_.songsEnabled)
        gui_->loadSongDatasByLifestyleName(lifestyle);
    // This must come before updateFromData, which applies whichever preset is current.
    settingsData->currentPresetName = lifestyle;
    // The new look starts with the fewest passes, and earns more as the frame rate allows.
    renderer->qualityScale = 0;
    updateFromData();
}

void Main::updateFromData()
{
    // The applier is made after settingsData is set, so passing this test also covers the use of
    // settingsData below.
    if (!applier_ || configuration_.skipHeadphones)
        return;
    if (const auto preset = settingsData->currentPresetData())
        applier_->apply(preset);
    // The panel is refreshed even if there is no current preset to apply.
    if (debugGUI)
        debugGUI->updateFromTargets();
}

void Main::onCustomParticleFieldImages(const CustomVoxelEvent& event)
{
    // A face needs both pictures; an event that lacks either is dropped.
    if (event.colour && event.depth)
        updateFromImage(*event.colour, *event.depth);
}

void Main::updateFromImage(const Picture& colour, const Picture& depth)
{
    installFace(ParticleFieldBuffer::fromImages(colour, depth));
}

void Main::onCustomParticleFieldData(const ParticleFieldEvent& event)
{
    installFace(event.particleFieldData);
}

void Main::disposeCustomFace()
{
    installFace(nullptr);
}

// Each way of setting or removing a face ends here, and null removes it. The override is static
// and must be in place before the preset is applied again. If there is no applier yet, it simply
// waits there for the first preset.
void Main::installFace(std::shared_ptr<ParticleFieldBuffer> face)
{
    ParticleFieldBuffer::overrideBuffer = std::move(face);
    updateFromData();
}

void Main::newPreset()
{
    edit(&PresetEditor::newPreset);
}

void Main::newLayer()
{
    edit(&PresetEditor::newLayer);
}

void Main::duplicateLayer()
{
    edit(&PresetEditor::duplicateLayer);
}

void Main::duplicatePreset()
{
    edit(&PresetEditor::duplicatePreset);
}

void Main::copyTransform()
{
    edit(&PresetEditor::copyTransform);
}

void Main::pasteTransform()
{
    edit(&PresetEditor::pasteTransform);
}

// The tuning commands differ only in the member function they pass. Without an editor, as before
// the settings have loaded, the command is dropped.
void Main::edit(void (PresetEditor::*command)())
{
    if (editor_)
        (*editor_.*command)();
}

// A link is made from what the member holds at the time of the call, so "settingsData" links to
// null until the settings have loaded. An unknown name gives an empty Property.
Property Main::property(std::string_view wanted)
{
    if (wanted == "settingsData")
        return Property::link(settingsData.get());
    if (wanted == "particleFieldManager")
        return Property::link(particleFieldManager.get());
    if (wanted == "renderer")
        return Property::link(renderer.get());
    if (wanted == "active")
        return Property::field(active);
    if (wanted == "supressEffects")
        return Property::field(supressEffects);
    return {};
}

} // namespace glimmora
