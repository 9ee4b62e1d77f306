#pragma once

#include "foundation/binding/RecordList.h"
#include "foundation/records/LayerData.h"

namespace glimmora {

/// One look: the headphones, the background, the light and a stack of particle layers.
class PresetData : public Data {
public:
    PresetData();
    static std::shared_ptr<PresetData> fromXML(const XmlElement& element) { return parsed<PresetData>(element); }
    void parseXML(const XmlElement& element) override;

    std::string headphonesURL; ///< under the headphones path
    std::string currentLayerName;
    std::string bgURL; ///< under the background path
    Rgb glowColor;
    double colorSliderOffset; ///< where the colour slider leaves the layers' hue as it is
    RecordList<LayerData> layerDatas;

    std::shared_ptr<LayerData> addLayerData(std::shared_ptr<LayerData> layer)
    {
        return layerDatas.add(std::move(layer));
    }
    /// The first layer of that name, or none.
    std::shared_ptr<LayerData> getLayerDataByName(std::string_view wanted) const { return layerDatas.named(wanted); }
    std::shared_ptr<LayerData> currentLayerData() const { return getLayerDataByName(currentLayerName); }

    Property property(std::string_view fieldName) override;
};

} // namespace glimmora
