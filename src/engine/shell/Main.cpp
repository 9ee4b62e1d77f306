/*
 * Runs the start-up as a chain of callbacks: bundles, shared face, content document, then scene,
 * GUI and intro, and last the settings, which load once the GUI has sent ANIMATED_IN. Each step
 * uses what earlier ones built: the GUI is handed the view from buildScene, and presets need the
 * applier made in onSettingsLoadComplete. Until that step sets `active`, the frame handler returns
 * at once; afterwards it moves the scene and then renders it.
 */
#include "engine/shell/Main.h"

#include "audio/MusicPlayer.h"
#include "engine/assets/AssetsLoader.h"
#include "engine/render/ParticleFieldManager.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "engine/scene/BGManager.h"
#include "engine/scene/CameraRig.h"
#include "engine/scene/Carousel.h"
#include "engine/scene/Global3DAssets.h"
#include "engine/scene/ISpinners.h"
#include "engine/scene/headphones/HeadContainer.h"
#include "engine/shell/ClickTrace.h"
#include "engine/shell/FaceDepthPicture.h"
#include "engine/shell/PresetApplier.h"
#include "engine/shell/PresetEditor.h"
#include "engine/shell/StartUp.h"
#include "engine/tuning/GUIDebugGlimmora.h"
#include "foundation/config/AnimationTime.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/events/ContentEvent.h"
#include "foundation/input/StageKeyBoard.h"
#include "foundation/input/StageMouse.h"
#include "platform/Options.h"
#include "runtime/controls/FrameRateMeter.h"
#include "runtime/gpu/Gpu.h"
#include "runtime/tween/DelayedCall.h"

namespace glimmora {

namespace {

constexpr double INTRO_DELAY = 5;
constexpr double TRACK_LISTING_DELAY = 3;
constexpr Modifiers CTRL{.ctrl = true};

} // namespace

Main::Main() : Singleton(this), key(platform().options().shareKey), startUp_(make<StartUp>(*this))
{
    configuration_.assetLoaderClass = classOf<AssetsLoader>;
    // init needs the stage, so it waits for it. Listening once keeps a later return to the stage
    // from starting everything again.
    once(Event::ADDED_TO_STAGE, this, [this] { startUp_->attempt([this] { init(); }); });
}

Main::~Main() = default;

void Main::init()
{
    gpu().errorChecking = configuration_.gpuErrorChecking;
    StageMouse::bind(*stage());
    StageKeyBoard::bind(*stage());
    // These keys work from here on, but edit() ignores them until the settings have loaded and
    // there is an editor.
    StageKeyBoard::bindKey('N', {this, &Main::newPreset}, {}, CTRL);
    StageKeyBoard::bindKey('L', {this, &Main::newLayer}, {}, CTRL);
    if (configuration_.clickDebug)
        stage()->on(MouseEvent::CLICK, this, traceClick);
    if (configuration_.flavour == Flavour::DESKTOP)
        startUp_->showSpinner();
    startUp_->loadBundles([this] { bundlesLoaded(); });
}

void Main::bundlesLoaded()
{
    startUp_->loadSharedFace(key, [this] { loadXML(); });
}

void Main::loadXML()
{
    startUp_->loadContent([this] { xmlLoaded(); });
}

void Main::xmlLoaded()
{
    // The order is that of the frame handlers: each sees what those before it have made of the frame.
    soundManager = make<MusicPlayer>(configuration_.musicPath, configuration_.musicPlayerAnalyzerMode);
    buildScene();
    buildGUI();
    if (configuration_.debugControls) {
        debugGUI = add<GUIDebugGlimmora>(*this, *this);
        debugGUI->toggle();
    }
    cameraRig->start();
    fps = add<FrameRateMeter>();
    // The meter is hidden but still needed, as updateAnimatedObjects reads its rate.
    fps->setVisible(false);
    stage()->on(Event::RESIZE, this, &Main::onResize);
    everyFrame(this, &Main::onEnterFrame);
    showGUIIntro();
}

void Main::buildScene()
{
    cameraRig = make<CameraRig>(*stage());
    tileLens = cameraRig->tileLens;
    cameraController = cameraRig->cameraController;
    particleFieldManager = make<ParticleFieldManager>(configuration_.particleFieldPath, cameraRig->projector, tileLens);
    renderer = particleFieldManager->renderer();

    view = add<View3D>(make<ObjectContainer3D>(), cameraRig->camera, renderer);
    view->scene->addChild(cameraRig->camera);
    view->scene->addChild(cameraRig->projector);
    carousel = view->scene->add<Carousel>();
    backgrounds_ = make<BGManager>(view);
}

void Main::buildGUI()
{
    // An unset guiClass and one whose object is not an IGUI both end as null, and so in the same
    // exception.
    gui_ = std::dynamic_pointer_cast<IGUI>(configuration_.guiClass ? configuration_.guiClass() : nullptr);
    if (!gui_)
        throw std::logic_error("The entry class has not set guiClass to a class that implements IGUI");
    DisplayObject& display = *addChild(share(gui_->display()));
    gui_->setDrawLayer(view);
    display.on(NavigationEvent::SECTION_CHANGE, this, &Main::onChangeSectionViaGUI);
    display.on(CustomVoxelEvent::READY, this, &Main::onCustomParticleFieldImages);
    // Taken once only: a second ANIMATED_IN would load the settings again and build another editor
    // and head.
    display.once(ContentEvent::ANIMATED_IN, this, [this] { startUp_->attempt([this] { onGUIAnimatedIn(); }); });
    display.on(NavigationEvent::BRING_IN_HEADPHONES, this, &Main::bringInHeadphones);
    display.setVisible(false);
}

void Main::showGUIIntro()
{
    // The GUI has been invisible since buildGUI. It is shown in the same call that dismisses the
    // spinner, just before its intro starts.
    delayedCall(INTRO_DELAY, this, [this] {
        startUp_->dismissSpinner();
        gui_->display().setVisible(true);
        startUp_->attempt([this] { gui_->showIntro(); });
    });
}

void Main::onGUIAnimatedIn()
{
    introIn();
    startUp_->loadSettings([this] { onSettingsLoadComplete(); });
    if (ISpinners* spinners = ISpinners::current())
        spinners->showSitePreloader();
}

void Main::onSettingsLoadComplete()
{
    settingsData = startUp_->settings();
    // HeadphonesContainer shades its parts with the shared assets, so they are made before the
    // first preset can ask for headphones.
    sceneAssets_ = std::make_shared<Global3DAssets>();
    view->scene->addChild(sceneAssets_->lightCenter);
    editor_ = make<PresetEditor>(*this, settingsData, Callback<>(this, &Main::updateFromData));
    // Save is bound here and not in init because it calls the editor directly, without the check
    // in edit().
    StageKeyBoard::bindKey('S', {editor_.get(), &PresetEditor::save}, {}, CTRL);

    particleFieldManager->setCustomLayerData(startUp_->customFaceLayer());
    headContainer = carousel->add<HeadContainer>();
    renderer->particleFieldParent = headContainer;
    // Under the carousel the projector shares the bob of the head.
    carousel->addChild(cameraRig->projector);
    applier_ = std::make_unique<PresetApplier>(
        PresetApplier{*particleFieldManager, *headContainer, *backgrounds_, *sceneAssets_->lightCenter});

    // From here the presets can be applied, since applier_ is set; updateFromData does nothing
    // without it.
    gui_->hideIntro();
    showFirstPreset();
    active = true;
}

void Main::showFirstPreset()
{
    // A section chosen before the settings were there is played back now. lifestyle_ is emptied
    // first, so if changeSection refuses the key as unknown it stays empty, and the initial
    // section gets its turn below.
    if (!lifestyle_.empty())
        changeSection(std::exchange(lifestyle_, {}));
    if (lifestyle_.empty() && configuration_.initSection > 0)
        gui_->initialSection(configuration_.initSection);

    // Both branches end in updateFromData. The shared face is a colour picture only, so the
    // generic depth map of the same size goes with it.
    if (const auto& face = startUp_->sharedFace())
        updateFromImage(*face, *faceDepthPicture(face->width(), face->height()));
    else if (configuration_.autoShowLifestyle)
        updateFromData();
}

void Main::bringInHeadphones()
{
    gui_->hideCurtain();
    if (headContainer)
        headContainer->setActive(true);
    if (configuration_.useInternalMusicPlayer) {
        // From now on changeSection loads the songs of each new section. Those of the present one
        // were passed over, so they are loaded here; with no section chosen, the key at index
        // initSection is used, even when that is 0.
        configuration_.songsEnabled = true;
        const std::string start(lifestyleAt(configuration_.initSection).key);
        gui_->loadSongDatasByLifestyleName(lifestyle_.empty() ? start : lifestyle_);
        gui_->showTrackListing(TRACK_LISTING_DELAY);
    }
    if (GenericPreloader::singleton)
        GenericPreloader::singleton->container->setY(0);
}

void Main::onEnterFrame()
{
    if (!active)
        return;
    updateAnimatedObjects();
    view->render();
}

void Main::updateAnimatedObjects()
{
    // The rate must exceed the target to count: with a target of 30, a rate of 31 passes true and
    // 30 passes false.
    renderer->qualityBump(fps->fps() > configuration_.targetFrameRate);
    if (!renderer->pauseEffects && configuration_.autoBob)
        carousel->bob(animationMilliseconds(), configuration_.autoBobScale);
    // `active` is public and can be set before the settings have loaded, when there are no assets
    // yet.
    if (sceneAssets_)
        sceneAssets_->lightCenter->specular = soundManager->decibel;
}

void Main::onResize()
{
    // The view takes the new size first, because the rig is fitted to the view and not to the
    // stage.
    view->setWidth(stage()->stageWidth());
    view->setHeight(stage()->stageHeight());
    cameraRig->fit(view->width(), view->height());
}

} // namespace glimmora
