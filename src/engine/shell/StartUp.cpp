/*
 * Runs the loads of the start-up and keeps a spinner or a failure message on the screen. The
 * caller sets the order of the loads by what it passes as each `next`. Every such step is wrapped
 * by `continueWith` and run by `attempt`, so an exception in a late callback reaches `fail` just
 * as a failed load does. `loadSettings` also checks the document before it goes on.
 */
#include "engine/shell/StartUp.h"

#include "engine/scene/ISpinners.h"
#include "engine/shell/KeepCentred.h"
#include "engine/shell/Notice.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/config/Lifestyle.h"
#include "foundation/content/Content.h"
#include "foundation/storage/StorageEvent.h"
#include "platform/System.h"
#include "runtime/tween/DelayedCall.h"

#include <fmt/core.h>

namespace glimmora {

namespace {

constexpr std::array BUNDLES{"assets/bundles/interface.bundle", "assets/bundles/player.bundle",
                             "assets/bundles/mobile.bundle", "assets/bundles/sounds.bundle"};
constexpr std::string_view CUSTOM_PRESET = "custom", FACE_LAYER = "face";
constexpr double SPINNER_FADE = 0.3;

} // namespace

void StartUp::showSpinner()
{
    spinner_ = shell_.add<GenericPreloader>();
    spinner_->updateHighlightColour(GlobalSettings::getColourFromID(globalSettings().initSection));
    spinner_->animateIn();
    keepCentred(*spinner_, *shell_.stage());
}

void StartUp::dismissSpinner()
{
    // Emptying the member first makes a second call harmless, as when a step fails after the
    // spinner has already gone.
    const auto spinner = std::exchange(spinner_, nullptr);
    if (!spinner)
        return;
    shell_.stage()->off(spinner.get());
    spinner->animateOut();
    // The spinner stays a child of the shell for 0.3 seconds more, so that its closing animation
    // can be seen.
    delayedCall(SPINNER_FADE, spinner.get(), &GenericPreloader::removeFromParent);
}

void StartUp::loadBundles(Step next)
{
    bundleLoader_ = globalSettings().assetLoaderClass({BUNDLES.begin(), BUNDLES.end()}, continueWith(std::move(next)),
                                                      {this, &StartUp::fail});
}

void StartUp::loadSharedFace(const std::string& key, Step next)
{
    sharedFace_.load(key, continueWith(std::move(next)));
}

void StartUp::loadContent(Step next)
{
    // The callback comes for success and failure alike, and `DATA` tells them apart: null means
    // that the load failed.
    Content::load(continueWith([this, next = std::move(next)] { Content::DATA ? next() : fail(Content::failure()); }));
}

void StartUp::loadSettings(Step next)
{
    settings_ = make<SettingsData>();
    settings_->once(Event::COMPLETE, this, continueWith([this, next = std::move(next)] {
                        // Drops the failure listener too, since only one of the two outcomes is
                        // wanted.
                        settings_->off(this);
                        checkSettings();
                        next();
                    }));
    settings_->once(StorageEvent::LOAD_FAILED, this, [this](const StorageEvent& failure) { fail(failure.message); });
    // The time keeps every cache from answering with the document as it was before the last save.
    settings_->load(
        fmt::format("{}?{}", globalSettings().settingsXMLPath, platform().system().millisecondsSinceEpoch()));
}

std::shared_ptr<LayerData> StartUp::customFaceLayer() const
{
    const auto preset = settings_->getPresetDataByName(CUSTOM_PRESET);
    // Null if either the preset or its layer is missing, which `checkSettings` turns into an
    // error.
    return preset ? preset->getLayerDataByName(FACE_LAYER) : nullptr;
}

// Throws at the first missing record. It runs inside a step from `continueWith`, so the text of
// the exception becomes the message on the screen.
void StartUp::checkSettings() const
{
    const std::string& file = globalSettings().settingsXMLPath;
    for (const Lifestyle& lifestyle : LIFESTYLES) {
        if (!settings_->getPresetDataByName(lifestyle.key))
            throw std::runtime_error(fmt::format(R"({} has no preset "{}")", file, lifestyle.key));
    }
    if (!customFaceLayer())
        throw std::runtime_error(
            fmt::format(R"({} has no preset "{}" with a layer "{}")", file, CUSTOM_PRESET, FACE_LAYER));
}

Callback<> StartUp::continueWith(Step next)
{
    // The step is moved into the callback because it runs long after the caller has returned.
    return {this, [this, next = std::move(next)] { attempt(next); }};
}

void StartUp::attempt(const Step& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

// Clears both waiting displays before it adds the notice. It does not throw or call a next step,
// so the chain of loads stops here.
void StartUp::fail(const std::string& message)
{
    reportError(message);
    dismissSpinner();
    if (ISpinners* spinners = ISpinners::current())
        spinners->hideSitePreloader();
    shell_.add<Notice>(Notice::Kind::Fatal, "GLIMMORA COULD NOT START", message);
}

} // namespace glimmora
