/*
 * Runs the application from the browser's events. PageRunner fills a client object with named
 * functions and connects it to the surface and input scripts, which then call in. Each function
 * goes through `offer`, which looks for an exit request before and after the handler; `report`
 * adds a check that an application is running. The platform and the functions stay for the
 * runner's whole life, while the application comes and goes.
 */
#include "backends/common/Launch.h"

#include "backends/web/launch/WebPlatform.h"

namespace glimmora {

namespace {

Modifiers modifiersFrom(const val& keys)
{
    return {keys["ctrl"].as<bool>(), keys["shift"].as<bool>(), keys["alt"].as<bool>()};
}

/// Keeps the application going in the page: passes the browser's reports on, ends it when it exits, and starts it
/// afresh when the page is next shown.
class PageRunner {
public:
    PageRunner(Form form, Application::Entry entry) : platform_(form), entry_(std::move(entry))
    {
        // The client gets its functions before it is connected, so that a script finds them all
        // there.
        offerSurfaceReports();
        offerInputReports();
        platform_.surface().connect(client_);
        newScriptObject("WebInput").call<void>("connect", client_, form == Form::Phone);
        // The first start takes the same path as a later restart.
        client_.call<void>("onForeground", true);
    }

private:
    void offerSurfaceReports()
    {
        report("onFrame", [](Application& app, const val& time) { app.onFrame(time[0].as<double>()); });
        report("onFullScreenChange", [](Application& app, const val&) { app.onFullScreenChange(); });
        offer("onResize", [this](const val&) { return followSurface(&Application::onResize); });
        offer("onContextChange", [this](const val&) { return followSurface(&Application::onContextChange); });
        // A running application is told of both showing and hiding. Without one, showing the page
        // starts a fresh run and hiding it does nothing.
        offer("onForeground", [this](const val& shown) {
            if (application_)
                application_->onForeground(shown[0].as<bool>());
            else if (shown[0].as<bool>())
                application_.emplace(platform_).start(entry_);
            return false;
        });
    }

    void offerInputReports()
    {
        report("onPointer", [this](Application& app, const val& input) {
            // Read for each report, since a resize can change it. At a density of 2, a reported
            // 300 becomes 150.
            const double density = platform_.surface().size().density;
            app.onPointer({static_cast<PointerInput::Action>(input[0].as<int>()), input[1].as<double>() / density,
                           input[2].as<double>() / density, input[3].as<bool>(), input[4].as<double>(),
                           modifiersFrom(input[5])});
        });
        report("onPinch", [](Application& app, const val& scale) { app.onPinch(scale[0].as<double>()); });
        report("onText", [](Application& app, const val& text) { app.onText(text[0].as<std::string>()); });
        // Uses `offer` directly because the result counts: true says that the application used the
        // key. A stopped application uses none.
        offer("onKey", [this](const val& key) {
            return application_ &&
                   application_->onKey({key[0].as<bool>(), key[1].as<unsigned>(), modifiersFrom(key[2])});
        });
    }

    bool followSurface(void (Application::*tell)())
    {
        // Refreshed first, so that the application finds the new values when it is told, and also
        // while it is stopped, so that the next run starts with them.
        platform_.surface().refresh();
        if (application_)
            (*application_.*tell)();
        return false;
    }

    /// Offers the script a function that does nothing while the application is stopped.
    void report(const char* name, std::function<void(Application&, const val&)> handler)
    {
        offer(name, [this, handler = std::move(handler)](const val& arguments) {
            if (application_)
                handler(*application_, arguments);
            return false;
        });
    }

    void offer(const char* name, ScriptFunction::Handler handler)
    {
        functions_.emplace_back([this, handler = std::move(handler)](const val& arguments) {
            stopIfExiting(); // it may have asked in one of a service's callbacks
            const bool used = handler(arguments);
            stopIfExiting();
            return used;
        });
        client_.set(name, functions_.back().value());
    }

    void stopIfExiting()
    {
        if (!platform_.system().takeExit())
            return;
        // `takeExit` has cleared the request, so this happens once for each. The application is
        // destroyed here, which is why the check stands around the handlers and not inside them.
        application_.reset();
        platform_.hostPage()->removeCallbacks();
        platform_.system().keepScreenAwake(false);
    }

    // Declared before `application_`, which is built on it, and so destroyed after it.
    WebPlatform platform_;
    Application::Entry entry_;
    std::optional<Application> application_;
    val client_ = val::object();
    // A list never moves its elements, so earlier functions stay where they are as more are added.
    std::list<ScriptFunction> functions_;
};

} // namespace

int launch(int, char**, Form form, Application::Entry entry)
{
    // Static, because `launch` returns at once and the browser calls into the runner afterwards.
    static PageRunner runner(form, std::move(entry));
    return EXIT_SUCCESS;
}

} // namespace glimmora
