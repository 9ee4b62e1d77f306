#pragma once

#include "foundation/records/PresetData.h"
#include "foundation/storage/NetData.h"

namespace glimmora {

/// The settings document: a preset for each lifestyle, and one for the user's face.
class SettingsData : public NetData {
public:
    static constexpr const char* NAME = "settings";

    SettingsData();
    static std::shared_ptr<SettingsData> fromXML(const XmlElement& element) { return parsed<SettingsData>(element); }
    /// Adds the element's presets to those that are there already.
    void parseXML(const XmlElement& element) override;

    std::string currentPresetName;
    RecordList<PresetData> presetDatas;

    std::shared_ptr<PresetData> addPresetData(std::shared_ptr<PresetData> preset)
    {
        return presetDatas.add(std::move(preset));
    }
    void removePresetData(std::shared_ptr<PresetData> preset) { presetDatas.remove(std::move(preset)); }
    /// The first preset of that name, or none.
    std::shared_ptr<PresetData> getPresetDataByName(std::string_view wanted) const { return presetDatas.named(wanted); }
    std::shared_ptr<PresetData> currentPresetData() const { return getPresetDataByName(currentPresetName); }

    Property property(std::string_view fieldName) override;
};

} // namespace glimmora
