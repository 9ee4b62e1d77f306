/*
 * Carries out the editing commands on the settings. Commands that make a record first ask for its
 * name in a Dialog and do their work when Enter is pressed, so Escape leaves the settings as they
 * were. addPreset and addLayer make the new record current and then call onEdited_, which brings
 * the change into view. Transforms are copied and pasted by way of DataSelecter.
 */
#include "engine/shell/PresetEditor.h"

#include "engine/scene/BGManager.h"
#include "engine/shell/Dialog.h"
#include "engine/shell/Notice.h"
#include "foundation/binding/DataSelecter.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/storage/StorageEvent.h"

namespace glimmora {

namespace {

// Null gives null, so a layer that lacks a child record can still be duplicated.
template <class Record>
std::shared_ptr<Record> copyOf(const std::shared_ptr<Record>& original, const Data::Names& excluded = {})
{
    if (!original)
        return nullptr;
    auto copy = std::make_shared<Record>();
    copy->takeProperties(*original, excluded);
    return copy;
}

/// takeProperties alone would leave the child records shared.
std::shared_ptr<LayerData> duplicate(const std::shared_ptr<LayerData>& original)
{
    auto layer = copyOf(original);
    layer->particleFieldSampleData = copyOf(original->particleFieldSampleData);
    layer->transformData = copyOf(original->transformData);
    return layer;
}

std::shared_ptr<PresetData> duplicate(const std::shared_ptr<PresetData>& original)
{
    // The layers are left out here and added one by one as duplicates, so that editing the copy
    // does not alter the original's layers.
    auto preset = copyOf(original, {"layerDatas"});
    for (const auto& layer : original->layerDatas)
        preset->addLayerData(duplicate(layer));
    return preset;
}

// The path is expected to begin with the folder, as only the length counts: "a/b/" and "a/b/c.png"
// give "c.png". A path shorter than the folder gives an empty string.
std::string below(const std::string& folder, const std::string& path)
{
    return path.substr(std::min(folder.size(), path.size()));
}

} // namespace

PresetEditor::PresetEditor(Sprite& shell, std::shared_ptr<SettingsData> settings, Callback<> onEdited)
    : shell_(shell), settings_(std::move(settings)), onEdited_(std::move(onEdited))
{
    settings_->on(StorageEvent::SAVE_FAILED, this, [this](const StorageEvent& failure) {
        saveFailure_ = shell_.add<Notice>(Notice::Kind::Passing, "THE SETTINGS WERE NOT SAVED", failure.message);
    });
}

void PresetEditor::newPreset()
{
    askName(Dialog::DEFAULT_TEXT, [this](const std::string& name) { addPreset(std::make_shared<PresetData>(), name); });
}

void PresetEditor::newLayer()
{
    if (!settings_->currentPresetData())
        return;
    // The layer goes to whichever preset is current when the name is confirmed; addLayer looks it
    // up afresh.
    askName(Dialog::DEFAULT_TEXT, [this](const std::string& name) {
        auto layer = std::make_shared<LayerData>();
        layer->name = name;
        layer->seedTransform();
        addLayer(layer, name);
    });
}

void PresetEditor::duplicateLayer()
{
    const auto original = currentLayer();
    if (!original)
        return;
    DataSelecter::select(original);
    // A layer "face" is offered as "facecopy". The lambda holds the original, so that one is
    // copied even if another layer has become current, and with its values as they are when Enter
    // is pressed.
    askName(original->name + "copy",
            [this, original](const std::string& name) { addLayer(duplicate(original), name); });
}

void PresetEditor::duplicatePreset()
{
    const auto original = settings_->currentPresetData();
    if (!original)
        return;
    DataSelecter::select(original);
    askName(original->name + "copy",
            [this, original](const std::string& name) { addPreset(duplicate(original), name); });
}

void PresetEditor::copyTransform()
{
    if (const auto layer = currentLayer(); layer && layer->transformData)
        DataSelecter::select(layer->transformData);
}

void PresetEditor::pasteTransform()
{
    // The values come from whatever is selected at this moment, which need not be what
    // copyTransform selected.
    if (const auto layer = currentLayer(); layer && layer->transformData && DataSelecter::data)
        layer->transformData->takeProperties(*DataSelecter::data);
}

void PresetEditor::save()
{
    // A notice about an earlier failure goes before the new attempt. The weak pointer is empty if
    // that notice has already gone.
    if (const auto outdated = saveFailure_.lock())
        outdated->removeFromParent();
    settings_->save();
}

void PresetEditor::onLoadBGDialogComplete(const std::string& path)
{
    BGManager::singleton->load(below(globalSettings().bgImagePath, path));
}

void PresetEditor::onLoadParticleFieldDialogComplete(const std::string& path)
{
    const auto layer = currentLayer();
    if (!layer)
        return;
    // The path is stored relative to the particle folder.
    layer->particleFieldURL = below(globalSettings().particleFieldPath, path);
    onEdited_();
}

void PresetEditor::askName(std::string proposal, std::function<void(const std::string&)> onNamed)
{
    Dialog* dialog = shell_.add<Dialog>(std::move(proposal)).get();
    // The listener belongs to the dialog, so it holds a plain pointer; a shared one would make the
    // dialog keep itself alive. The pointer is good here because close() emits before it removes
    // the dialog.
    dialog->on(Event::COMPLETE, this, [dialog, onNamed = std::move(onNamed)] { onNamed(dialog->value()); });
}

void PresetEditor::addPreset(std::shared_ptr<PresetData> preset, const std::string& name)
{
    // The name is set on the record and as the current one before the record is moved away, so
    // onEdited_ finds the new preset current.
    preset->name = settings_->currentPresetName = name;
    settings_->addPresetData(std::move(preset));
    onEdited_();
}

void PresetEditor::addLayer(std::shared_ptr<LayerData> layer, const std::string& name)
{
    const auto preset = settings_->currentPresetData();
    if (!preset)
        return;
    layer->name = preset->currentLayerName = name;
    preset->addLayerData(std::move(layer));
    onEdited_();
}

std::shared_ptr<LayerData> PresetEditor::currentLayer() const
{
    const auto preset = settings_->currentPresetData();
    return preset ? preset->currentLayerData() : nullptr;
}

} // namespace glimmora
