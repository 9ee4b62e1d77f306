/*
 * Tells the endurance run how to handle the desktop build. The run launches it, lets the random
 * user loose, and then repeats a cycle: tidy up, ask what is amiss, and take one step home for as
 * long as the answer is not empty. Once the answer is empty, it picks a lifestyle to prove that
 * the screen works.
 */
#include "capture/views/FaceTool.h"
#include "capture/views/GlimmoraImageCaptureUI.h"
#include "desktop/MainDesktop.h"
#include "desktop/navigation/NavigationButton.h"
#include "desktop/songs/TrackButton.h"
#include "endurance/EnduranceTest.h"
#include "endurance/Reach.h"
#include "engine/shell/Dialog.h"
#include "engine/tuning/GUIDebug.h"
#include "foundation/config/Lifestyle.h"

namespace glimmora {
namespace {

class DesktopEndurance : public EnduranceTest {
protected:
    DesktopEndurance() : EnduranceTest(false) {}

    void launch() override { start<MainDesktop>(); }

    void tidyUp() override
    {
        // The random user may have left a window of 2 by 2, in which nothing could be reached.
        resize(1280, 720);
        moveTo({640, 360}); // or the lifestyle would change by itself
        if (machine.page && !machine.page->callbacks.empty())
            machine.page->invoke("enableVisualizer");
        pressKey(Key::ESCAPE);
        if (const auto panel = find<GUIDebug>(); panel && panel->topLeft->visible())
            pressKey(Key::TAB);
    }

    std::string whatIsAmiss() override
    {
        const auto buttons = findAll<NavigationButton>();
        // The count must match exactly, so a covered button and an active one that takes clicks
        // are both reported.
        const auto inReach = [](const auto& button) { return reach(*button).has_value(); };
        // The active lifestyle's button takes no clicks.
        if (std::count_if(buttons.begin(), buttons.end(), inReach) != LIFESTYLE_COUNT - 1)
            return "the navigation is out of reach";
        if (find<FaceTool>() || find<Dialog>())
            return "the face tool or a dialog is there";
        if (!reach<TrackButton>())
            return "the songs are out of reach";
        if (!reach<GlimmoraImageCaptureUI>())
            return "the capture menu is out of reach";
        for (const char* stray : {"RESTART", "CANCEL", "CLOSE", "CLICK ON STAGE", "POST TO"})
            if (shows(stray))
                return std::string(stray) + " is on show";
        return whatIsAmissInScene();
    }

    void stepHome() override
    {
        // The order is the priority, and one click is all a step does: with both CANCEL and
        // RESTART in reach, CANCEL is clicked, and the caller looks again before the next step.
        for (const char* text : {"CLOSE", "CANCEL", "POST TO FACEBOOK ALBUM", "CONTINUE", "RESTART"})
            if (clickAt(reachButton(text)))
                return;
        // This takes the camera's picture, or the snapshot.
        click({stage().stageWidth() / 2, stage().stageHeight() / 3});
    }

    // Relies on the buttons being found in the order of the lifestyles. An index past the end
    // throws; a button out of reach is not clicked, which the caller notices by the preset.
    void pickLifestyle(std::size_t index) override { clickAt(reach(*findAll<NavigationButton>().at(index))); }
};

TEST_F(DesktopEndurance, SurvivesARandomUser)
{
    endure();
}

} // namespace
} // namespace glimmora
