/*
 * Starts the phone application and ties it to the platform's events. The splash is made in the
 * constructor and fitted to the stage on every resize until introIn removes it. In between, init
 * connects the events and fills in the global settings before it runs the shell's own init. After
 * that, leaving and regaining the foreground pauses and resumes the music, and pinching changes
 * the field of view.
 */
#include "mobile/MainMobile.h"

#include "audio/MusicPlayer.h"
#include "capture/alignment/StencilMobile.h"
#include "capture/saving/DesktopMobile.h"
#include "engine/assets/Assets.h"
#include "engine/scene/TileLens.h"
#include "foundation/storage/DataIOLocal.h"
#include "foundation/storage/NetData.h"
#include "foundation/text/Strings.h"
#include "foundation/tracking/TrackingController.h"
#include "foundation/view/DisplayUtils.h"
#include "mobile/gui/GUIMobile.h"
#include "platform/Options.h"
#include "platform/System.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tweener.h"

#include <algorithm>

namespace glimmora {

namespace {

/// The first serves whoever prefers none of them.
constexpr std::array<std::string_view, 1> LANGUAGES{"en"};
constexpr double NARROWEST_VIEW = 30, WIDEST_VIEW = 50;

std::string_view pickLanguage(const std::vector<std::string>& preferred)
{
    // Only the first preference counts, and only its first two letters: "EN-gb" gives "en", while
    // "de-DE" matches nothing and falls back to the first language.
    const std::string wanted = preferred.empty() ? "" : lowerCase(preferred.front().substr(0, 2));
    const auto found = std::find(LANGUAGES.begin(), LANGUAGES.end(), wanted);
    return found == LANGUAGES.end() ? LANGUAGES.front() : *found;
}

} // namespace

MainMobile::MainMobile() : splash_(addChild(Assets::get("_MobileIntroBg").create())) {}

void MainMobile::init()
{
    fitSplash();
    stage()->on(Event::RESIZE, this, &MainMobile::fitSplash);

    add<TrackingController>(platform().options().analyticsAccount);
    TrackingController::trackMobile(TrackingActions::APP_INIT);

    stage()->on(Event::DEACTIVATE, this, &MainMobile::deactivate);
    stage()->on(Event::ACTIVATE, this, &MainMobile::activate);
    stage()->on(GestureEvent::GESTURE_ZOOM, this, &MainMobile::zoom);
    platform().system().keepScreenAwake(true);

    // Comes before Main::init so that whatever the shell sets up there finds the phone's settings
    // in place.
    configure();
    Main::init();
}

void MainMobile::configure()
{
    const System& system = platform().system();
    GlobalSettings& settings = globalSettings();
    settings.LANG = pickLanguage(system.languages());
    settings.flavour = Flavour::MOBILE;
    settings.guiClass = classOf<GUIMobile>;
    settings.saveImgClass = DesktopMobile::save;
    settings.stencilClass = classOf<StencilMobile>;
    settings.headphonesPath = "assets/3d/headphones/500/";
    settings.musicPlayerAnalyzerMode = MusicPlayer::MODE_FAKE;
    settings.cameraRotate = true;
    settings.isCameraPreMirrored = system.operatingSystem().find("iPhone") != std::string::npos;
    settings.debugControls = false;

    NetData::ioClass = classOf<DataIOLocal>;
    Tweener::singleton->defaultOverwrite = Overwrite::Auto;
}

void MainMobile::introIn()
{
    // The listener has to go first, because fitSplash dereferences splash_, which is null from the
    // next line on. For the same reason introIn can run only once.
    stage()->off(Event::RESIZE, this, &MainMobile::fitSplash);
    std::exchange(splash_, nullptr)->removeFromParent();
}

void MainMobile::fitSplash()
{
    DisplayUtils::fit(*splash_, toInt(stage()->stageWidth()), toInt(stage()->stageHeight()), true);
}

void MainMobile::deactivate()
{
    if (soundManager && soundManager->underway()) {
        // Set only when music was actually paused here, so music that was already silent stays
        // silent on return. It is not cleared otherwise, so a second deactivation in a row does
        // not lose it.
        musicWasPlaying_ = true;
        soundManager->pause();
    }
    active = false;
}

void MainMobile::activate()
{
    if (std::exchange(musicWasPlaying_, false))
        soundManager->resume();
    active = true;
}

void MainMobile::zoom(const GestureEvent& event)
{
    // The scale is applied to the current value, so it counts as the change since the last event.
    // Spreading the fingers narrows the view: 50 at a scale of 1.25 gives 40, and at 2 gives 25,
    // which is held at 30. A scale of zero or less is ignored, as it would divide by zero or turn
    // the angle negative.
    if (tileLens && event.scale > 0)
        tileLens->fieldOfView = std::clamp(tileLens->fieldOfView / event.scale, NARROWEST_VIEW, WIDEST_VIEW);
}

} // namespace glimmora
