/*
 * Sets up what the sharing tests have in common: server addresses, default replies, the art and
 * text, and a picture. The constructor scripts the replies and adds the bundles before it loads
 * the content, then lets two seconds pass. A derived test may replace single replies or settings
 * afterwards.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/content/Content.h"
#include "support/AppTest.h"

namespace glimmora {

/// The texts and the art, an image server and a social network that accept everything, and a small picture to send.
class SharingTest : public AppTest {
protected:
    SharingTest()
    {
        machine.settings = {.imageServer = "http://images.test/",
                            .socialSite = "https://social.test",
                            .socialApi = "https://api.social.test",
                            .socialAppId = "app-1"};
        network.reply("/save_image.php", R"({"success": true, "key": "K-1_a"})");
        network.reply("/me/photos", R"({"id": "1"})");
        network.reply("/me/albums", R"({"data": []})");
        for (const char* bundle : {"interface", "sounds"})
            Assets::addBundle(siteFile("assets/bundles/" + std::string(bundle) + ".bundle"));
        Content::load({});
        step(2);
    }

    static bool shows(std::string_view text) { return findText(text) != nullptr; }

    // Not machine.settings, which holds the addresses: here tests read flags such as exitable.
    GlobalSettings settings;
    // Shorthands for parts of machine, which belongs to the base class and so exists before they
    // are bound.
    ScriptedNetwork& network = machine.network();
    ScriptedLogin& login = machine.login();
    // Const pixels behind a pointer that can be changed, so a test can set it to null to stand for
    // a missing snapshot.
    std::shared_ptr<const Picture> picture = std::make_shared<Picture>(8, 6, 0xFF204080);
};

} // namespace glimmora
