#pragma once

#include "foundation/records/SampleData.h"
#include "foundation/records/TransformData.h"

namespace glimmora {

/// One layer of particles. Its own placement only seeds a missing transformData; drawing never reads it.
class LayerData : public Data, public Placement {
public:
    static constexpr const char* NAME = "layer 0";
    static constexpr int PASSES = 10;

    explicit LayerData(std::string tagName = {});
    static std::shared_ptr<LayerData> fromXML(const XmlElement& element) { return parsed<LayerData>(element); }
    void parseXML(const XmlElement& element) override;

    /// Gives the layer a new transform made of its own name and placement.
    void seedTransform();

    std::string particleFieldURL;                        ///< under the particle-field path
    std::shared_ptr<SampleData> particleFieldSampleData; ///< may be none
    std::shared_ptr<TransformData> transformData;        ///< none until the layer is parsed or seeded

    double effectAmtWiggle, effectAmtRetroBars, effectAmtSpikeOut, effectAmtBrighten;
    int passes; ///< how often each chunk is drawn at full quality
    double colorMultiplierR, colorMultiplierG, colorMultiplierB, colorMultiplierA;
    double colorOffsetR, colorOffsetG, colorOffsetB; ///< 1 is a full channel
    double colorOffsetA;                             ///< NaN until it is given
    double retroBarsOffset;                          ///< NaN until it is given
    double retroBarsScale;
    double effectPersistance;                              ///< 0 lets the effects pulse fully, and 1 holds them still
    double timeSpeed1, timeSpeed2, timeSpeed3, timeSpeed4; ///< of the motion's sines, per millisecond
    bool active;
};

} // namespace glimmora
