/*
 * Lets code that holds only a text reach a settings field by name, as the console does when a
 * command names a property. A constant table pairs each name with a pointer to a member, and a
 * lookup walks that table and binds the match to this object. Beside it stand two smaller queries:
 * one takes a colour from the lifestyle table, the other asks the platform about the system and
 * the browser once and keeps the answer.
 */
#include "foundation/config/GlobalSettings.h"

#include "foundation/config/Lifestyle.h"
#include "foundation/text/Strings.h"
#include "platform/HostPage.h"
#include "platform/System.h"

namespace glimmora {

namespace {

// The variant lets one table hold pointers to members of different types. A field of a fifth type
// needs an alternative here before it can have a row.
struct NamedField {
    std::string_view name;
    std::variant<bool GlobalSettings::*, int GlobalSettings::*, double GlobalSettings::*, std::string GlobalSettings::*>
        member;
};

// Names are compared exactly, case included. A field added to the class cannot be reached by name
// until it has a row here.
constexpr NamedField FIELDS[] = {
    {"settingsXMLPath", &GlobalSettings::settingsXMLPath},
    {"headphonesPath", &GlobalSettings::headphonesPath},
    {"musicPath", &GlobalSettings::musicPath},
    {"particleFieldPath", &GlobalSettings::particleFieldPath},
    {"bgImagePath", &GlobalSettings::bgImagePath},
    {"cubeMapPath", &GlobalSettings::cubeMapPath},
    {"LANG", &GlobalSettings::LANG},
    {"flavour", &GlobalSettings::flavour},
    {"isIOs", &GlobalSettings::isIOs},
    {"exitable", &GlobalSettings::exitable},
    {"initSection", &GlobalSettings::initSection},
    {"autoShowLifestyle", &GlobalSettings::autoShowLifestyle},
    {"useInternalMusicPlayer", &GlobalSettings::useInternalMusicPlayer},
    {"songsEnabled", &GlobalSettings::songsEnabled},
    {"idleDuration", &GlobalSettings::idleDuration},
    {"removeSeeMoreModelsButton", &GlobalSettings::removeSeeMoreModelsButton},
    {"removeFullScreenButton", &GlobalSettings::removeFullScreenButton},
    {"cameraRotate", &GlobalSettings::cameraRotate},
    {"cameraRotateAngle", &GlobalSettings::cameraRotateAngle},
    {"isRotateOverridden", &GlobalSettings::isRotateOverridden},
    {"rotateOverride", &GlobalSettings::rotateOverride},
    {"isCameraPreMirrored", &GlobalSettings::isCameraPreMirrored},
    {"targetFrameRate", &GlobalSettings::targetFrameRate},
    {"autoBob", &GlobalSettings::autoBob},
    {"autoBobScale", &GlobalSettings::autoBobScale},
    {"depthScale", &GlobalSettings::depthScale},
    {"particleMapScale", &GlobalSettings::particleMapScale},
    {"particleScale", &GlobalSettings::particleScale},
    {"particleFieldSamplesPerspectiveFix", &GlobalSettings::particleFieldSamplesPerspectiveFix},
    {"retroBarOffset", &GlobalSettings::retroBarOffset},
    {"FFTIdealBrightness", &GlobalSettings::FFTIdealBrightness},
    {"musicPlayerAnalyzerMode", &GlobalSettings::musicPlayerAnalyzerMode},
    {"hideParticles", &GlobalSettings::hideParticles},
    {"skipHeadphones", &GlobalSettings::skipHeadphones},
    {"showHeadphones", &GlobalSettings::showHeadphones},
    {"showBackground", &GlobalSettings::showBackground},
    {"hideSomeGUIs", &GlobalSettings::hideSomeGUIs},
    {"debugControls", &GlobalSettings::debugControls},
    {"useAltTime", &GlobalSettings::useAltTime},
    {"altTimeFrame", &GlobalSettings::altTimeFrame},
    {"altTimeOffset", &GlobalSettings::altTimeOffset},
    {"hijackEffectSinWave", &GlobalSettings::hijackEffectSinWave},
    {"hijackParticleAlpha", &GlobalSettings::hijackParticleAlpha},
    {"hijackedParticleAlpha", &GlobalSettings::hijackedParticleAlpha},
    {"clickDebug", &GlobalSettings::clickDebug},
    {"gpuErrorChecking", &GlobalSettings::gpuErrorChecking},
    {"showHistogram", &GlobalSettings::showHistogram},
    {"showDebugHistogrammedImage", &GlobalSettings::showDebugHistogrammedImage},
};

// Only the text is lowered, so the word must be given in lower case: "chrome" is found in
// "Chrome", but "Chrome" would not be.
bool mentions(std::string_view text, std::string_view word)
{
    return lowerCase(text).find(word) != std::string::npos;
}

} // namespace

Rgb GlobalSettings::getColourFromID(int index)
{
    // The index is clamped to the table: with four lifestyles, 7 gives the colour of index 3 and
    // -1 that of index 0.
    return lifestyleAt(index).colour;
}

bool GlobalSettings::isMacChrome() const
{
    // An empty optional means "not asked yet", which keeps a stored false apart from it, so a
    // negative answer is not worked out again.
    if (!macChrome_) {
        const HostPage* page = platform().hostPage();
        // The pointer is tested before the user agent is read, so without a host page the answer
        // is false, and that answer is kept as well.
        macChrome_ = mentions(platform().system().operatingSystem(), "macintosh") && page &&
                     mentions(page->userAgent(), "chrome");
    }
    return *macChrome_;
}

Property GlobalSettings::property(std::string_view name)
{
    for (const NamedField& field : FIELDS) {
        // The lambda is compiled once for each alternative, so `this->*member` names the field
        // with its own type: an int for "targetFrameRate", a double for "autoBobScale".
        if (field.name == name)
            return std::visit([this](auto member) { return Property::field(this->*member); }, field.member);
    }
    // An unknown name gives a default Property instead of throwing. ObjectReference::resolve tests
    // its `get` before calling it.
    return {};
}

} // namespace glimmora
