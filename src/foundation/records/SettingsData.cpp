/*
 * Binds a settings document to its preset name and its list of presets. Parsing lets the base
 * class go first and then adds a preset for each matching child element. The current preset is not
 * stored but looked up by name at each request.
 */
#include "foundation/records/SettingsData.h"

#include "foundation/binding/FieldTable.h"

namespace glimmora {

namespace {

const FieldTable SETTINGS_FIELDS{
    "SettingsData",
    SettingsData::NAME,
    {
        {"currentPresetName", &SettingsData::currentPresetName, "default"},
        {"presetDatas", &SettingsData::presetDatas},
    },
};

} // namespace

SettingsData::SettingsData() : NetData(SETTINGS_FIELDS)
{
    applyDefaults();
}

void SettingsData::parseXML(const XmlElement& element)
{
    NetData::parseXML(element);
    for (const XmlElement* preset : element.childrenNamed("PresetData"))
        addPresetData(PresetData::fromXML(*preset));
}

Property SettingsData::property(std::string_view fieldName)
{
    // This name has no entry in the table, so it is answered here.
    return fieldName == "currentPresetData" ? Property::link(currentPresetData().get()) : NetData::property(fieldName);
}

} // namespace glimmora
