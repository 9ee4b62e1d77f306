#pragma once

#include "foundation/config/Flavour.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Factory.h"
#include "runtime/core/Property.h"
#include "runtime/core/Run.h"

#include <optional>

namespace glimmora {

class Picture;
class Sprite;

/// The configuration of a build. The defaults are the desktop's; an entry class overwrites fields as it starts.
class GlobalSettings final : public Reflected, public Singleton<GlobalSettings> {
public:
    GlobalSettings() : Singleton(this) {}

    // Paths, from the application folder.
    std::string settingsXMLPath = "assets/xml/settings.xml";
    std::string headphonesPath = "assets/3d/headphones/1000/";
    std::string musicPath = "assets/music/"; ///< put before every song's address
    std::string particleFieldPath = "assets/3d/particleFields/";
    std::string bgImagePath = "assets/images/bgs/";
    std::string cubeMapPath = "assets/3d/cubemaps/";
    std::string LANG = "en"; ///< the folder of the content document

    // Which build this is.
    std::string flavour{Flavour::DESKTOP};
    bool isIOs = false;
    bool exitable = true; ///< the Android build may quit when it is sent to the background

    // The classes that differ between builds. Each entry class names its own: `guiClass = classOf<GUI>`.
    Factory<Sprite> guiClass;
    Factory<Sprite, std::shared_ptr<const Picture>> stencilClass;
    /// Takes the picture, whether a camera took it, and its EXIF orientation.
    Factory<Sprite, std::shared_ptr<const Picture>, bool, int> faceTemplateClass;
    Factory<Sprite> playerSelectorClass;
    /// Takes the bundles' addresses, what to call when all are in, and what to call with the message of a failure.
    Factory<Owner, std::vector<std::string>, Callback<>, Callback<std::string>> assetLoaderClass;
    /// A saver's `save`, which stores a snapshot.
    std::function<void(const std::shared_ptr<const Picture>&)> saveImgClass;

    // Start, flow and features.
    int initSection = 0;            ///< the index of the lifestyle shown first
    bool autoShowLifestyle = false; ///< apply the current preset as soon as the settings have loaded
    bool useInternalMusicPlayer = true;
    bool songsEnabled = false; ///< a change of lifestyle also loads its songs
    double idleDuration = 120; ///< seconds without a mouse move before the next lifestyle comes by itself
    bool removeSeeMoreModelsButton = false;
    bool removeFullScreenButton = false;

    // Camera pictures.
    bool cameraRotate = false;
    double cameraRotateAngle = PI / 2;
    bool isRotateOverridden = false; ///< the mobile camera has decided the turn itself...
    bool rotateOverride = false;     ///< ...and this is what it decided
    bool isCameraPreMirrored = false;

    // The engine.
    int targetFrameRate = 24; ///< quality rises while the frame rate is above this, and falls otherwise
    bool autoBob = true;
    double autoBobScale = 1;
    double depthScale = 0.75;
    double particleMapScale = 0.4; ///< from a face picture's pixels to particle-field units
    double particleScale = 1;
    bool particleFieldSamplesPerspectiveFix = false;
    double retroBarOffset = 0;
    double FFTIdealBrightness = 0.75;    ///< every band's value in the analyser's full-on mode
    std::string musicPlayerAnalyzerMode; ///< empty leaves the choice to the player
    bool hideParticles = false;
    bool skipHeadphones = false; ///< applying a preset does nothing
    bool showHeadphones = true;
    bool showBackground = true;
    bool hideSomeGUIs = false;
    bool debugControls = true;

    // A clock that is stepped by hand, in frames of a thirtieth of a second.
    bool useAltTime = false;
    int altTimeFrame = 0;
    double altTimeOffset = 8000; ///< milliseconds that effects and motion add to it
    bool hijackEffectSinWave = false;
    bool hijackParticleAlpha = false;
    double hijackedParticleAlpha = 0.5;

    // Diagnostics.
    bool clickDebug = false;
    bool gpuErrorChecking = false;
    bool showHistogram = false;
    bool showDebugHistogrammedImage = false;

    /// The colour of the lifestyle nearest to that index.
    static Rgb getColourFromID(int index);
    /// Whether the program runs in Chrome on a Macintosh. The first answer stands for the whole run.
    bool isMacChrome() const;

    /// Every field but the classes.
    Property property(std::string_view name) override;

private:
    mutable std::optional<bool> macChrome_;
};

/// The configuration of the running build, which exists from the moment the shell does.
inline GlobalSettings& globalSettings()
{
    return *GlobalSettings::singleton;
}

} // namespace glimmora
