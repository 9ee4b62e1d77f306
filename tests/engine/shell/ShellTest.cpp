/*
 * Starts the program under a GUI that answers the shell with the events the start-up waits for.
 * The intro calls each emit theirs half a second later, and a section index becomes a lifestyle's
 * key that is picked as a user would pick it. A launch has to come before the shell or the GUI is
 * used; reveal() sees to that itself, then runs until songs are enabled.
 */
#include "ShellTest.h"

#include "engine/shell/FaceDepthPicture.h"
#include "foundation/config/Lifestyle.h"

namespace glimmora {

namespace {

constexpr double INTRO_SECONDS = 0.5;

class BareEntry : public Main {
public:
    explicit BareEntry(const std::function<void(GlobalSettings&)>& configure)
    {
        // Set before configure runs, so that a test may replace either class.
        globalSettings().guiClass = classOf<BareGUI>;
        NetData::ioClass = classOf<DataIOPHP>;
        if (configure)
            configure(globalSettings());
    }
};

} // namespace

void BareGUI::showIntro(double)
{
    calls.emplace_back("showIntro");
    delayedCall(INTRO_SECONDS, this, [this] { emit(ContentEvent::ANIMATED_IN); });
}

void BareGUI::hideIntro(double)
{
    calls.emplace_back("hideIntro");
    delayedCall(INTRO_SECONDS, this, [this] { emit(NavigationEvent::BRING_IN_HEADPHONES); });
}

void BareGUI::initialSection(int index)
{
    pick(lifestyleAt(index).key);
}

void ShellTest::launch(const std::function<void(GlobalSettings&)>& configure)
{
    start<BareEntry>(configure);
}

void ShellTest::reveal()
{
    if (!Main::singleton)
        launch();
    if (!waitUntil([] { return globalSettings().songsEnabled; }, 20))
        throw std::runtime_error("The start-up did not get through");
}

void ShellTest::show(std::string_view lifestyle)
{
    gui().pick(lifestyle);
    wait(4.5);
}

void ShellTest::sendFace(Rgb colour)
{
    const auto picture = std::make_shared<Picture>(210, 158, Picture::OPAQUE | colour);
    gui().add<Sprite>()->emit(CustomVoxelEvent::READY, faceDepthPicture(210, 158), picture);
}

} // namespace glimmora
