#pragma once

#include "engine/shell/CustomVoxelEvent.h"
#include "engine/shell/IGUI.h"
#include "engine/tuning/IEditingCommands.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/events/NavigationEvent.h"
#include "runtime/display/Sprite.h"

namespace glimmora {

class BGManager;
class CameraRig;
class Carousel;
class FrameRateMeter;
class Global3DAssets;
class GUIDebugGlimmora;
class HeadContainer;
class IControllerCustom;
class MusicPlayer;
class ParticleFieldBuffer;
class ParticleFieldEvent;
class ParticleFieldManager;
class ParticleFieldRenderer;
struct PresetApplier;
class PresetEditor;
class SettingsData;
class StartUp;
class TileLens;

/// The application object: it builds the parts of the program, joins them, and owns them for the whole run.
///
/// A build's entry class derives from it. Its `init` sets at least `guiClass` of GlobalSettings and `ioClass` of
/// NetData, and then calls this one's.
class Main : public Sprite, public Reflected, public IEditingCommands, public Singleton<Main> {
public:
    Main();
    ~Main() override;

    /// While this is false nothing in the scene moves and no frame is rendered. Loading the settings turns it on.
    bool active = false;
    /// Kept for the screens round a snapshot. It is the renderer's flag of this name that changes the picture.
    bool supressEffects = false;

    // None until the content document has loaded. All but the last are there by the time the GUI is made.
    std::shared_ptr<MusicPlayer> soundManager;
    std::shared_ptr<TileLens> tileLens;
    std::shared_ptr<ParticleFieldManager> particleFieldManager;
    std::shared_ptr<ParticleFieldRenderer> renderer;
    std::shared_ptr<View3D> view;
    std::shared_ptr<IControllerCustom> cameraController;
    std::shared_ptr<FrameRateMeter> fps;

    // None until the settings have loaded.
    std::shared_ptr<SettingsData> settingsData;
    std::shared_ptr<HeadContainer> headContainer;

    /// Gives the layers their own particle files back, in place of the user's face.
    void disposeCustomFace();

    void updateFromData() override;
    void newPreset() override;
    void newLayer() override;
    void duplicateLayer() override;
    void duplicatePreset() override;
    void copyTransform() override;
    void pasteTransform() override;

    /// The flags, and the links "settingsData", "particleFieldManager" and "renderer".
    Property property(std::string_view name) override;

protected:
    // The start-up, in order. An override does what it needs to and calls the base step.
    virtual void init();
    virtual void bundlesLoaded();
    /// The GUI's intro has animated in, and the settings are about to load.
    virtual void introIn() {}
    /// Follows the stage once the scene is built.
    virtual void onResize();

    void onChangeSectionViaGUI(const NavigationEvent& event);
    void onCustomParticleFieldImages(const CustomVoxelEvent& event);
    void onCustomParticleFieldData(const ParticleFieldEvent& event);
    void updateFromImage(const Picture& colour, const Picture& depth);

    /// The share key of a face to start with. It comes from the platform's options unless an entry sets it.
    std::string key;
    std::shared_ptr<CameraRig> cameraRig;
    std::shared_ptr<Carousel> carousel;
    /// None without `debugControls`.
    std::shared_ptr<GUIDebugGlimmora> debugGUI;

private:
    void loadXML();
    void xmlLoaded();
    void buildScene();
    void buildGUI();
    void showGUIIntro();
    void onGUIAnimatedIn();
    void onSettingsLoadComplete();
    void showFirstPreset();
    void bringInHeadphones();
    void onEnterFrame();
    void updateAnimatedObjects();

    void changeSection(const std::string& lifestyle);
    void installFace(std::shared_ptr<ParticleFieldBuffer> face);
    void edit(void (PresetEditor::*command)());

    GlobalSettings configuration_;
    std::shared_ptr<StartUp> startUp_;
    std::shared_ptr<BGManager> backgrounds_;
    std::shared_ptr<Global3DAssets> sceneAssets_;
    std::shared_ptr<IGUI> gui_;
    std::unique_ptr<PresetApplier> applier_;
    std::shared_ptr<PresetEditor> editor_;
    /// The key that was asked for last, which may have been before the settings were there.
    std::string lifestyle_;
};

} // namespace glimmora
