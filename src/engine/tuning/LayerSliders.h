/*
 * Lists the sliders that tune the current layer, as plain data.
 * `GUIDebugGlimmora::addLayerSliders` walks the table in order and makes a slider from each entry
 * it keeps, so a new line here is enough to add a control. Moving a line moves its slider on the
 * screen.
 */
#pragma once

namespace glimmora {

/// One slider of the tuning panel.
struct LayerSlider {
    const char* label; ///< none shows the path, and marks a slider that `hideSomeGUIs` leaves out with its gap
    // The panel puts its layer prefix in front, so "passes" becomes
    // "settingsData.currentPresetData.currentLayerData.passes". A dot inside the path leads into a
    // record that the layer holds.
    const char* path;  ///< from the current layer
    double minimum, maximum, start;
    // Added to the usual spacing of the column: a value of 2 leaves 4 + 2 = 6 between this slider
    // and the next one up.
    int gapAbove = 0;
};

/// From the bottom of the column to its top.
inline constexpr LayerSlider LAYER_SLIDERS[] = {
    {"wave speed 3", "timeSpeed3", 0, 0.0005, 0},
    {"wave speed 2", "timeSpeed2", 0, 0.00075, 0},
    {"wave speed 1", "timeSpeed1", 0, 0.001, 0},
    {"diagonal dot skipping", "particleFieldSampleData.moduloSkip", 0, 100, 1},
    {"stripes", "particleFieldSampleData.detailMultiplier", 1, 6, 1},
    {"particle size variation", "particleFieldSampleData.particleRandomVariation", 0, 8, 0},
    {"particle size", "particleFieldSampleData.particleSize", 0.5, 4, 0.5, 10},

    {"* alpha", "colorMultiplierA", 0, 2, 0},
    {"+- alpha", "colorOffsetA", -2, 2, 0, 2},
    {"* blue", "colorMultiplierB", 0, 2, 0},
    {"+- blue", "colorOffsetB", -2, 2, 0, 2},
    {"* green", "colorMultiplierG", 0, 2, 0},
    {"+- green", "colorOffsetG", -2, 2, 0, 2},
    {"* red", "colorMultiplierR", 0, 2, 0},
    {"+- red", "colorOffsetR", -2, 2, 0, 10},

    {nullptr, "transformData.rotationX", 0, 360, 0.5},
    {nullptr, "transformData.rotationY", 0, 360, 0.5},
    {nullptr, "transformData.rotationZ", 0, 360, 0.5, 2},
    {nullptr, "transformData.scaleX", 0.1, 2, 0.5},
    {nullptr, "transformData.scaleY", 0.1, 2, 0.5},
    {nullptr, "transformData.scaleZ", 0.1, 2, 0.5, 2},
    {nullptr, "transformData.offsetZ", -400, 400, 0.5},
    {nullptr, "transformData.offsetY", -400, 400, 0.5},
    {nullptr, "transformData.offsetX", -400, 400, 0.5, 10},

    {nullptr, "effectAmtBrighten", 0, 4, 0.5},
    {"effect amount: SPIKE", "effectAmtSpikeOut", 0, 4, 0},
    {"effect amount: RETRO BAR SUPRESSION", "effectAmtRetroBars", 0, 4, 0},
    {"effect amount: EBB&FLOW", "effectAmtWiggle", 0, 4, 0, 10},
    {"effect persistnance", "effectPersistance", 0, 1, 0, 10},
    {"passes", "passes", 1, 20, 0, 10},
    {"Retro bars control: magnitude", "retroBarsScale", 10, 200, 0},
    {"Retro bars control: position", "retroBarsOffset", -500, 100, 0},
};

} // namespace glimmora
