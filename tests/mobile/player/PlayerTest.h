/*
 * Sets up the music player without the rest of the application and gives the player tests their
 * common steps. The constructor scripts a token and a list of 40 tracks; a test may replace these
 * replies before it connects. open() puts the player on the stage, connect() goes on to the
 * streaming service, and playRow() and searchFor() work on the list that results. The waits inside
 * these steps count towards the timing of the tests that call them.
 */
#pragma once

#include "audio/MusicPlayer.h"
#include "mobile/overlay/SongCTAGeneric.h"
#include "mobile/player/Player.h"
#include "mobile/player/chooser/PlayerSelectorAndroid.h"
#include "mobile/player/frame/SearchField.h"
#include "mobile/player/list/List.h"
#include "mobile/player/list/ListItem.h"
#include "runtime/display/Stage.h"
#include "toolkit/ToolkitTest.h"

#include <nlohmann/json.hpp>

namespace glimmora {

/// The player alone on a phone, wired as the screen layer wires it, with a streaming service that is in good health.
class PlayerTest : public ToolkitTest {
protected:
    static constexpr const char* CLIENT_ID = "00112233445566778899aabbccddeeff";
    static constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";
    // Parts of an address, by which the scripted network picks its reply.
    static constexpr const char *TOKEN = "/oauth/request_token", *POPULAR = "order=hotness";

    PlayerTest()
    {
        usePhone();
        Assets::addBundle(siteFile("assets/bundles/player.bundle"));
        Tweener::singleton->defaultOverwrite = Overwrite::Auto;
        globalSettings().flavour = Flavour::MOBILE;
        // Chosen before open() makes the player, so that the chooser is the one with both sources.
        globalSettings().playerSelectorClass = classOf<PlayerSelectorAndroid>;

        machine.settings.streamingApi = "https://api.test/";
        machine.settings.streamingClientId = CLIENT_ID;
        machine.settings.streamingClientSecret = SECRET;
        network.reply(TOKEN, "oauth_token=t&oauth_token_secret=s&oauth_callback_confirmed=true");
        network.reply(POPULAR, tracks("Hit", 40));
    }

    /// A reply of tracks titled "<name> 1" and so on, which stream from "https://cdn.test/<name>1".
    static std::string tracks(const std::string& name, int count)
    {
        nlohmann::json list = nlohmann::json::array();
        for (int number = 1; number <= count; ++number)
            list.push_back({{"title", name + " " + std::to_string(number)},
                            {"user", {{"username", "Someone"}}},
                            {"duration", 215'000},
                            {"stream_url", "https://cdn.test/" + name + std::to_string(number)}});
        return list.dump();
    }

    static std::string streamOf(const std::string& track)
    {
        // The mixer is given the address with the client's id added, while a row's stream_url
        // stays without it.
        return "https://cdn.test/" + track + "?client_id=" + CLIENT_ID;
    }

    void open()
    {
        player = stage().add<Player>();
        // The handlers hold a plain pointer: a shared one, kept inside the player's own listener,
        // would keep the player alive for good.
        Player* panel = player.get();
        const auto fit = [this, panel] { panel->resize(toInt(stage().stageWidth()), toInt(stage().stageHeight())); };
        stage().on(Event::RESIZE, panel, fit);
        panel->on(Event::SELECT, panel, [panel] { panel->animateOut(); });
        panel->setSongCTA(*songButton);
        // No resize event has come yet, so the first fit is made by hand.
        fit();
        wait(1);
    }

    /// Taps the streaming service, agrees, and waits for what comes of it.
    void connect()
    {
        if (!player)
            open();
        tap(findText("SOUNDCLOUD"));
        // Button 1 is "OK" and button 0 "Cancel".
        machine.dialogs().alerts.answer(1);
        wait(1);
    }

    /// Taps a row, and brings the panel back once it has left.
    void playRow(const std::string& title)
    {
        tap(findText(title));
        // One second for the panel to leave and one to return; tests that check progress count on
        // these two seconds of playing.
        wait(1);
        songButton->emit(MouseEvent::CLICK);
        wait(1);
    }

    void searchFor(std::string_view text)
    {
        tap(find<SearchField>());
        type(text);
        // Long enough for the pause after typing to run out and the search to be sent and
        // answered.
        wait(0.5);
    }

    ScriptedNetwork& network = machine.network();
    std::shared_ptr<MusicPlayer> music = make<MusicPlayer>();
    std::shared_ptr<SongCTAGeneric> songButton = make<SongCTAGeneric>();
    // Empty until open() or connect() is called.
    std::shared_ptr<Player> player;
};

} // namespace glimmora
