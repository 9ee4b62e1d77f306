/*
 * Fills the four-cornered panel with controls for the settings document and ties buttons and keys
 * to the editing commands. Sliders and selectors write straight to fields of the target through
 * dotted paths. Their events then come back to this panel, whose own listeners have the preset
 * applied. Buttons and shortcuts skip the fields and call the command object through `action`.
 */
#include "engine/tuning/GUIDebugGlimmora.h"

#include "engine/tuning/LayerSliders.h"
#include "engine/tuning/bound/DataSelectorComboBox.h"
#include "engine/tuning/bound/LoadButton.h"
#include "engine/tuning/bound/ToggleBox.h"
#include "engine/tuning/bound/VisHSlider.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/input/StageKeyBoard.h"
#include "runtime/controls/ControlStyle.h"

namespace glimmora {
namespace {

// Each prefix builds on the one before and ends in a dot, so a field name can simply be added:
// `LAYER` is "settingsData.currentPresetData.currentLayerData.". Their order in this declaration
// matters.
const std::string SETTINGS = "settingsData.", PRESET = SETTINGS + "currentPresetData.",
                  LAYER = PRESET + "currentLayerData.", MANAGER = "particleFieldManager.";

constexpr int GROUP_GAP = 10;
// Two such buttons share a row: the first spans 4 to 99, and the second starts at 4 + 95 + 4 = 103
// and ends at 198.
constexpr double HALF_BUTTON_WIDTH = 95;
constexpr Modifiers CTRL{.ctrl = true}, CTRL_SHIFT{.ctrl = true, .shift = true};

} // namespace

void GUIDebugGlimmora::setUp()
{
    GUIDebug::setUp();
    // `onEdit` sends these events before it refreshes the controls, so the preset is applied first
    // and the controls then show the result.
    on(Event::CHANGE, this, action(&IEditingCommands::updateFromData));
    on(Event::SELECT, this, action(&IEditingCommands::updateFromData));

    StageKeyBoard::bindKey('D', action(&IEditingCommands::duplicateLayer), {}, CTRL);
    StageKeyBoard::bindKey('D', action(&IEditingCommands::duplicatePreset), {}, CTRL_SHIFT);
    StageKeyBoard::bindKey('C', action(&IEditingCommands::copyTransform), {}, CTRL_SHIFT);
    StageKeyBoard::bindKey('V', action(&IEditingCommands::pasteTransform), {}, CTRL_SHIFT);
}

Callback<> GUIDebugGlimmora::action(Command command)
{
    // The command is a pointer to a virtual method, so the call reaches the implementation behind
    // `commands_`.
    return {this, [this, command] { std::invoke(command, commands_); }};
}

void GUIDebugGlimmora::initControls()
{
    const bool all = !globalSettings().hideSomeGUIs;
    addLayerSliders(all);
    addCommandButtons(all);
    addSelectors(all);
    // The build's navigation lies in the same corner, and must neither show nor take clicks between the controls.
    const double plateWidth = topLeft->children().front()->width() + 2 * SubGUI::SPACING;
    // Taken from the real bounds and not from `cursorY`, which `addChildH` leaves at the top of
    // the open row with the two half buttons.
    const double plateHeight = topLeft->getBounds(*topLeft).bottom() + SubGUI::SPACING;
    topLeft->graphics().fillRect({0, 0, plateWidth, plateHeight}, ControlStyle::WELL);
    // Comes last because listeners are put only on controls that are already in the columns.
    GUIDebug::initControls();
}

void GUIDebugGlimmora::addLayerSliders(bool all)
{
    for (const LayerSlider& slider : LAYER_SLIDERS) {
        if (!all && !slider.label)
            continue;
        const std::string path = LAYER + slider.path;
        // Without a label the slider is named by its full path, from which the column cuts the
        // first name, "settingsData".
        bottomLeft->addChild(make<VisHSlider>(target_, path, slider.minimum, slider.maximum, slider.start,
                                              slider.label ? slider.label : path));
        // This column grows upwards, so space added after a slider lies above it.
        bottomLeft->cursorY += slider.gapAbove;
    }
}

void GUIDebugGlimmora::addCommandButtons(bool all)
{
    const auto addButton = [this](std::string_view caption, Command command) {
        topRight->addChild(make<SimpleButton>(caption, action(command)));
    };
    if (all) {
        addButton("New Preset [CTRL N]", &IEditingCommands::newPreset);
        addButton("New Layer [CTRL L]", &IEditingCommands::newLayer);
        topRight->cursorY += GROUP_GAP;
    }
    addButton("Duplicate Layer [CTRL D]", &IEditingCommands::duplicateLayer);
    addButton("Duplicate Preset [CTRL SHIFT D]", &IEditingCommands::duplicatePreset);
}

void GUIDebugGlimmora::addSelectors(bool all)
{
    SubGUI& column = *topLeft;
    // Must stay the first child, because `initControls` takes the width of the plate from it.
    column.addChild(make<DataSelectorComboBox>(target_, SETTINGS + "presetDatas", SETTINGS + "currentPresetName"));
    if (all)
        column.addChild(make<LoadButton>(target_, PRESET + "bgURL", action(&IEditingCommands::loadBG)));
    column.addChild(make<DataSelectorComboBox>(target_, PRESET + "layerDatas", PRESET + "currentLayerName"));
    column.addChild(make<ToggleBox>(target_, LAYER + "active", "layer active"));
    column.addChild(make<ToggleBox>(target_, MANAGER + "isolateCurrentLayer", "isolate current layer"));
    column.addChild(make<ToggleBox>(target_, MANAGER + "supressCrazyEffects", "supress crazy effects"));
    // This field belongs to the global settings and not to the target, so its path has no prefix.
    column.addChild(make<ToggleBox>(globalSettings(), "showBackground", "show background"));
    if (!all)
        return;

    column.addChild(
        make<LoadButton>(target_, LAYER + "particleFieldURL", action(&IEditingCommands::loadParticleField)));
    // Both use `addChildH` to stand side by side. The load button before them has set `cursorX`
    // back to the left edge.
    column.addChildH(make<SimpleButton>("Copy Transform", action(&IEditingCommands::copyTransform), HALF_BUTTON_WIDTH));
    column.addChildH(
        make<SimpleButton>("Paste Transform", action(&IEditingCommands::pasteTransform), HALF_BUTTON_WIDTH));
}

} // namespace glimmora
