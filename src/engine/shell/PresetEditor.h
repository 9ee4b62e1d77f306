#pragma once

#include "foundation/records/SettingsData.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

/// A designer's commands on the settings document. One that lacks its current preset or layer does nothing.
class PresetEditor : public Owner {
public:
    /// Dialogs and messages become children of `shell`. `onEdited` asks for the current preset to be applied.
    PresetEditor(Sprite& shell, std::shared_ptr<SettingsData> settings, Callback<> onEdited);

    // Each asks for a name first. A duplicate shares nothing with its original.
    void newPreset();
    void newLayer();
    void duplicateLayer();
    void duplicatePreset();

    void copyTransform();
    void pasteTransform();

    /// Writes the document back to where it came from, and tells the user if that fails.
    void save();

    /// For a file chooser to call, with a path that begins with `bgImagePath` or `particleFieldPath`.
    static void onLoadBGDialogComplete(const std::string& path);
    void onLoadParticleFieldDialogComplete(const std::string& path);

private:
    void askName(std::string proposal, std::function<void(const std::string&)> onNamed);
    void addPreset(std::shared_ptr<PresetData> preset, const std::string& name);
    void addLayer(std::shared_ptr<LayerData> layer, const std::string& name);
    std::shared_ptr<LayerData> currentLayer() const;

    Sprite& shell_;
    std::shared_ptr<SettingsData> settings_;
    Callback<> onEdited_;
    std::weak_ptr<DisplayObject> saveFailure_;
};

} // namespace glimmora
