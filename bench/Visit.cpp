#include "Visit.h"

#include "desktop/MainDesktop.h"
#include "desktop/navigation/NavigationButton.h"
#include "engine/particles/ParticleFieldBuffer.h"
#include "engine/render/ParticleFieldRenderer.h"
#include "runtime/gpu/Gl.h"
#include "runtime/gpu/Texture.h"
#include "runtime/picture/Picture.h"
#include "support/Finding.h"

namespace glimmora {
namespace {

/// Seconds after the intro. The song list tears in between the two, so that every GPU program has been built.
constexpr double FIRST_DRAWN = 3, WIDGETS_IN = 5.5;
constexpr double LONG_FRAME = 0.5;
constexpr Point CAPTURE_MENU{1180, 650};

/// A figure from a visit that has gone astray would mean nothing.
void require(bool condition, std::string_view what)
{
    if (!condition)
        throw std::runtime_error("The visit did not come to " + std::string(what));
}

/// The software renderer builds its own program for making a flat texture's mipmaps when it is first asked to, which
/// takes longer than a frame. Every context meets that once, like the building of the program's own GPU programs in
/// the intro, and so it is met here rather than in the middle of a change.
void prepareMipmaps()
{
    Texture texture;
    texture.update(Picture(300, 200));
    texture.bind(0, {Sampling::Filter::Mipmaps});
}

} // namespace

Visit::Visit(double density)
{
    machine.page.emplace();
    // Neither a new song nor the idle cycle may come in between.
    machine.mixer().anyStream.length = std::numeric_limits<int>::max();
    resize(1280, 720, density);
    start<MainDesktop>();
    globalSettings().idleDuration = std::numeric_limits<int>::max();
    require(waitUntil([] { return globalSettings().songsEnabled; }), "the end of the intro");
    setQuality(0);
    wait(FIRST_DRAWN);
    useGl();
    prepareMipmaps();
    wait(WIDGETS_IN - FIRST_DRAWN);
    glFinish();
}

void Visit::setQuality(double quality)
{
    shell().renderer->qualityScale = quality;
    shell().renderer->qualityScaleStep = 0;
}

void Visit::pick(int lifestyle)
{
    NavigationButton& button = *findAll<NavigationButton>().at(static_cast<std::size_t>(lifestyle));
    click(button);
    require(button.selected(), "another lifestyle");
}

void Visit::clickText(std::string_view part)
{
    const auto field = findText(part);
    require(field != nullptr, part);
    click(field);
}

void Visit::frame()
{
    step();
    glFinish();
}

void Visit::hurry(double seconds)
{
    for (; seconds > 0; seconds -= LONG_FRAME) {
        machine.system().elapsedMilliseconds += LONG_FRAME * 1000;
        machine.jobs.run();
        application().onFrame(machine.system().elapsedMilliseconds);
    }
    glFinish();
}

void Visit::makeFace(Bytes photo)
{
    moveTo(CAPTURE_MENU);
    hurry(1.5);
    clickText("UPLOAD A PICTURE");
    machine.dialogs().pick({{"photo.jpg", std::move(photo)}});
    hurry(4);
    clickText("CONTINUE");
    hurry(7);
    require(ParticleFieldBuffer::overrideBuffer != nullptr, "a face");
}

void Visit::dropFace()
{
    clickText("RESTART");
    hurry(6);
}

void Visit::forgetNotes()
{
    machine.network().requests = std::vector<HttpRequest>();
    machine.network().files.clear();
    machine.mixer().played = std::vector<PlayedSound>();
    machine.mixer().streamed = std::vector<std::string>();
    machine.dialogs().opens.asked = std::vector<OpenDialog>();
}

} // namespace glimmora
