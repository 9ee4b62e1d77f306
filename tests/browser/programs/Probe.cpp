// A program that lets a page try each of the platform's services, and tells the page's `note` whatever it hears.

#include "backends/common/Launch.h"
#include "platform/Dialogs.h"
#include "platform/HostPage.h"
#include "platform/Network.h"
#include "platform/Options.h"
#include "platform/Surface.h"
#include "platform/System.h"
#include "runtime/picture/Picture.h"

namespace glimmora {
namespace {

using Values = std::vector<ScriptValue>;

void note(const Values& values)
{
    platform().hostPage()->call("note", values);
}

// Throws std::bad_variant_access if the page passed something other than a string.
std::string text(const ScriptValue& value)
{
    return std::get<std::string>(value);
}

// Traffic runs both ways through the host page: events and results go out through note, and
// requests come in through the callbacks that offer registers. Requests that take time put their
// handle into the one pending_ member.
class Probe : public Sprite {
protected:
    void setUp() override
    {
        graphics().fillRect({0, 0, 100, 100}, 0xFF0000);
        listen(*Stage::singleton);
        offerServices();
        // Comes after the services are offered, so a page that waits for "start" can call them at
        // once, except for the two that need a first click.
        note({"start", platform().options().imageServer, platform().options().shareKey});
        noteSize();
    }

private:
    void listen(Stage& stage)
    {
        stage.on(Event::RESIZE, this, &Probe::noteSize);
        stage.on(Event::FULL_SCREEN, this, [&] { note({"fullScreen", stage.isFullScreen()}); });
        stage.on(Event::DEACTIVATE, this, [] { platform().system().exit(); });
        stage.on(GestureEvent::GESTURE_ZOOM, this, [](const GestureEvent& event) { note({"pinch", event.scale}); });
        on(TextEvent::TEXT_INPUT, this, [](const TextEvent& event) { note({"text", event.text}); });
        for (const auto type : {MouseEvent::CLICK, MouseEvent::MOUSE_UP})
            stage.on(type, this, [](const MouseEvent& event) {
                note({std::string(event.type()), event.stagePosition.x, event.stagePosition.y});
            });
        for (const auto type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
            stage.on(type, this, [](const KeyboardEvent& event) {
                // The key code is multiplied by 1.0 because numbers travel in a ScriptValue as
                // double.
                note({std::string(event.type()), 1.0 * event.keyCode, event.modifiers.shift});
            });
    }

    void offerServices()
    {
        // Late, as the real program offers them.
        once(MouseEvent::CLICK, this, [this] {
            offer("disableVisualizer", [](const Values&) { note({"disabled"}); });
            offer("switchVisualizer", [](const Values& number) { note({"switched", number[0]}); });
        });
        offer("fullScreen", [](const Values&) { Stage::singleton->setFullScreen(true); });
        offer("fetch", [this](const Values& request) { fetch(text(request[0]), std::get<double>(request[1])); });
        offer("cancel", [this](const Values&) { pending_.reset(); });
        offer("open", [this](const Values&) {
            // The picked file is read through its url like any address, so the page hears a
            // "reply" with the width of the image.
            pending_ = platform().dialogs().open(
                {.patterns = "*.png"}, [this](const std::vector<PickedFile>& files) { fetch(files.at(0).url, 10); });
        });
        offer("save", [this](const Values&) {
            // A picture of 3 by 2 pixels is enough for the page to recognise the saved file by its
            // size. The outcome of saving is not noted.
            const Bytes png = platform().codec().encodePng(Picture(3, 2).pixels());
            pending_ = platform().dialogs().save("white one.png", png, [](SaveOutcome) {});
        });
        offer("alert", [this](const Values&) {
            pending_ = platform().dialogs().alert(
                {"No music found", "Pick <b>another</b> folder?", {"Cancel", "Retry"}}, [](std::optional<int> index) {
                    // An alert that ends without a chosen button is noted as -1, which cannot be
                    // mistaken for the index of a button.
                    note({"answer", 1.0 * index.value_or(-1)});
                });
        });
    }

    void offer(const std::string& name, HostPage::Callback callback)
    {
        platform().hostPage()->addCallback(name, std::move(callback));
    }

    void fetch(const std::string& url, double timeout)
    {
        pending_ = platform().network().send({.url = url, .timeout = timeout}, [](const HttpReply& reply) {
            // The outcome's number is the index, so the names have to stay in the order of the
            // enumeration.
            constexpr std::array OUTCOMES{"ok", "failed", "refused"};
            // A body that is no image leaves this empty, and the noted width is then 0.
            const auto picture = Picture::decode(reply.body);
            note({"reply", OUTCOMES[static_cast<std::size_t>(reply.outcome)], 1.0 * reply.status,
                  picture ? 1.0 * picture->width() : 0.0});
        });
    }

    // Called once at the start and again on each resize, so the page knows the size without having
    // to ask.
    void noteSize()
    {
        const Stage& stage = *Stage::singleton;
        note({"size", stage.stageWidth(), stage.stageHeight(), stage.density()});
    }

    // Holds whichever request was made last. A new one takes the place of the old handle and
    // thereby drops that request, as "cancel" does by resetting it.
    PendingPtr pending_;
};

} // namespace
} // namespace glimmora

int main(int argc, char** argv)
{
    using namespace glimmora;
    return launch(argc, argv, Form::Desktop, [] { return make<Probe>(); });
}
