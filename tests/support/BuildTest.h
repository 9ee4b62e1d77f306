#pragma once

#include "audio/MusicPlayer.h"
#include "desktop/gui/GUI.h"
#include "engine/shell/Main.h"
#include "foundation/records/SettingsData.h"
#include "runtime/core/Url.h"
#include "support/AppTest.h"

namespace glimmora {

/// What the fixtures of the two whole builds share. Nothing is drawn until a test asks for the screen.
class BuildTest : public AppTest {
protected:
    /// Saves build/screens/<name>.png with the face faded in, and then stops drawing again.
    Picture saveLitScreen(const std::string& name)
    {
        // The particle layers fade only in frames that are drawn.
        constexpr int FRAMES_TO_FADE_IN = 11;
        useGl();
        step(FRAMES_TO_FADE_IN);
        Picture picture = saveScreen(name);
        loseContext();
        return picture;
    }

    /// Clicks, or on a phone taps, the shown text that contains `part`.
    void clickText(std::string_view part)
    {
        const auto field = findText(part);
        ASSERT_TRUE(field) << part << " is not among " << testing::PrintToString(shownTexts());
        click(field);
    }

    /// Sends the page views to a scripted server. Call it before the launch.
    void useAnalytics()
    {
        machine.settings.analyticsUrl = "http://analytics.test/matomo.php";
        machine.settings.analyticsAccount = "7";
        machine.network().reply("analytics.test", "");
    }

    /// How many page views of that action have been sent.
    int pageViews(std::string_view action)
    {
        // The action is encoded once within the page's path, and again with that path within the query.
        const std::string encoded = encodeUriComponent("/" + encodeUriComponent(action));
        return static_cast<int>(machine.network().requestsTo(encoded).size());
    }

    static Main& shell() { return *Main::singleton; }
    static GUI& gui() { return *GUI::singleton; }
    static MusicPlayer& music() { return *MusicPlayer::singleton; }
    /// The name of the current preset.
    static std::string preset() { return shell().settingsData->currentPresetName; }
    static bool shows(std::string_view text) { return findText(text) != nullptr; }
};

} // namespace glimmora
