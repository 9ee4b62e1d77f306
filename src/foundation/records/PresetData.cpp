/*
 * Holds a preset's fields and defaults in one table, fills them from XML and adds a layer for each
 * LayerData child.
 */
#include "foundation/records/PresetData.h"

#include "foundation/binding/FieldTable.h"
#include "foundation/config/Lifestyle.h"

namespace glimmora {

namespace {

const FieldTable PRESET_FIELDS{
    "PresetData",
    LifestyleKeys::VOSKEL,
    {
        {"headphonesURL", &PresetData::headphonesURL, "Kindro/Kindro.obj"},
        {"currentLayerName", &PresetData::currentLayerName, LayerData::NAME},
        {"bgURL", &PresetData::bgURL, "bg.png"},
        {"glowColor", &PresetData::glowColor, BLACK},
        {"colorSliderOffset", &PresetData::colorSliderOffset, 0},
        {"layerDatas", &PresetData::layerDatas},
    },
};

} // namespace

PresetData::PresetData() : Data(PRESET_FIELDS)
{
    applyDefaults();
}

void PresetData::parseXML(const XmlElement& element)
{
    Data::parseXML(element);
    for (const XmlElement* layer : element.childrenNamed("LayerData"))
        addLayerData(LayerData::fromXML(*layer));
}

Property PresetData::property(std::string_view fieldName)
{
    // The current layer is no field of the table. It is looked up by currentLayerName at each
    // call, so a link obtained earlier does not follow a later change of name, and it is made from
    // null where no layer matches.
    return fieldName == "currentLayerData" ? Property::link(currentLayerData().get()) : Data::property(fieldName);
}

} // namespace glimmora
