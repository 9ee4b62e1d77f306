/*
 * Holds a particle layer's fields and defaults in one table and reads a layer from XML. The base
 * class parses first, and the nested sample and transform elements follow. A parsed layer without
 * a transform element gets one made from its own name and placement.
 */
#include "foundation/records/LayerData.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

namespace {

/// Each set of sines runs at about a third of the speed of the one before.
constexpr double FASTEST_WAVE = 0.0003, SLOWER = 0.33;

// The four speeds default to 0.0003, 0.000099, 0.00003267 and about 0.0000108.
const FieldTable LAYER_FIELDS{
    "LayerData",
    LayerData::NAME,
    {
        {"particleFieldURL", &LayerData::particleFieldURL, "sample.xyzhvrgb"},
        {"particleFieldSampleData", &LayerData::particleFieldSampleData},
        {"transformData", &LayerData::transformData},
        {"effectAmtWiggle", &LayerData::effectAmtWiggle, 0},
        {"effectAmtRetroBars", &LayerData::effectAmtRetroBars, 0},
        {"effectAmtSpikeOut", &LayerData::effectAmtSpikeOut, 0},
        {"effectAmtBrighten", &LayerData::effectAmtBrighten, 0},
        {"passes", &LayerData::passes, LayerData::PASSES},
        {"colorMultiplierR", &LayerData::colorMultiplierR, 1},
        {"colorMultiplierG", &LayerData::colorMultiplierG, 1},
        {"colorMultiplierB", &LayerData::colorMultiplierB, 1},
        {"colorMultiplierA", &LayerData::colorMultiplierA, 1},
        {"colorOffsetR", &LayerData::colorOffsetR, 0},
        {"colorOffsetG", &LayerData::colorOffsetG, 0},
        {"colorOffsetB", &LayerData::colorOffsetB, 0},
        {"colorOffsetA", &LayerData::colorOffsetA},
        {"retroBarsOffset", &LayerData::retroBarsOffset},
        {"retroBarsScale", &LayerData::retroBarsScale, 100},
        {"effectPersistance", &LayerData::effectPersistance, 0},
        {"timeSpeed1", &LayerData::timeSpeed1, FASTEST_WAVE},
        {"timeSpeed2", &LayerData::timeSpeed2, (FASTEST_WAVE * SLOWER)},
        {"timeSpeed3", &LayerData::timeSpeed3, (FASTEST_WAVE * SLOWER * SLOWER)},
        {"timeSpeed4", &LayerData::timeSpeed4, (FASTEST_WAVE * SLOWER * SLOWER * SLOWER)},
        {"active", &LayerData::active, true},
    },
    Placement::fields(),
};

} // namespace

LayerData::LayerData(std::string tagName) : Data(LAYER_FIELDS, std::move(tagName))
{
    // The numeric members have no initialisers, so they must not be read before this call. It
    // belongs in this constructor because the members do not exist yet while Data's constructor
    // runs.
    applyDefaults();
}

void LayerData::parseXML(const XmlElement& element)
{
    // This has to come first: seedTransform() copies the layer's own values, which would otherwise
    // still be the defaults.
    Data::parseXML(element);
    // Where the element is repeated, the last one wins, as with the transforms below.
    for (const XmlElement* sample : element.childrenNamed("SampleData"))
        particleFieldSampleData = SampleData::fromXML(*sample);

    const auto transforms = element.childrenNamed("TransformData");
    if (transforms.empty())
        seedTransform();
    else
        transformData = TransformData::fromXML(*transforms.back());
}

void LayerData::seedTransform()
{
    // A new object is made and the old one is not overwritten, so anyone still holding the earlier
    // transform keeps it unchanged.
    transformData = std::make_shared<TransformData>();
    transformData->takeProperties(*this);
}

} // namespace glimmora
