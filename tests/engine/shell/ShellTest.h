#pragma once

#include "engine/scene/SceneTest.h"
#include "engine/shell/Main.h"
#include "foundation/events/ContentEvent.h"
#include "foundation/records/SettingsData.h"
#include "foundation/storage/DataIOPHP.h"
#include "runtime/tween/DelayedCall.h"

#include <gmock/gmock.h>

namespace glimmora {

/// The smallest GUI that gets the start-up through. It shows nothing, and notes what it is told.
class BareGUI : public Sprite, public IGUI, public SpinnerLog, public Singleton<BareGUI> {
public:
    BareGUI() : Singleton(this) {}

    std::vector<std::string> calls;

    void pick(std::string_view lifestyle) { emit(NavigationEvent::SECTION_CHANGE, lifestyle); }

    void setDrawLayer(std::shared_ptr<View3D>) override { calls.emplace_back("setDrawLayer"); }
    void showIntro(double) override;
    void hideIntro(double) override;
    void hideCurtain() override { calls.emplace_back("hideCurtain"); }
    void loadSongDatasByLifestyleName(const std::string& key) override { calls.push_back("songs " + key); }
    void showTrackListing(double delay) override { calls.push_back(fmt::format("showTrackListing {}", delay)); }
    void initialSection(int index) override;
};

/// The real shell, with the real assets, under that GUI.
class ShellTest : public AppTest {
protected:
    /// Starts the program with a configuration that `configure` may change, and runs no frame.
    void launch(const std::function<void(GlobalSettings&)>& configure = {});
    /// Goes on until the curtain has been lifted.
    void reveal();
    /// Picks a lifestyle, and waits until all of it has arrived and come to rest.
    void show(std::string_view lifestyle);
    /// Sends a face of one colour, as the face tool would.
    void sendFace(Rgb colour);

    static Main& shell() { return *Main::singleton; }
    static BareGUI& gui() { return *BareGUI::singleton; }
    static SettingsData& settings() { return *shell().settingsData; }

    ScriptedNetwork& network = machine.network();
};

} // namespace glimmora
