/*
 * Plays the services, files and devices around the program, and spoils them by dice. The machine's
 * network hands requests to serve, which gets the sound reply from a second network, healthy_, and
 * may then fail it, change its status or damage its body. Shifts change one thing at a time and
 * add up until heal puts everything right. The two spoilt flags are raised along the way and not
 * lowered again, because an error may be reported long after its cause.
 */
#include "endurance/FickleWorld.h"

#include <nlohmann/json.hpp>

namespace glimmora {
namespace {

constexpr const char* GOOD_SONG = "good.mp3";
// Few names, so that the same song is soon picked again, even twice in one answer.
constexpr std::size_t SONG_NAMES = 8;

// Four bytes a pixel, all of them 200: 32 by 42 takes 5376 bytes.
Pixels plainPixels(int width, int height)
{
    return {width, height, Bytes(static_cast<std::size_t>(width * height * 4), 200)};
}

} // namespace

// Keeps references to both arguments, which must outlive this object. The services must be open
// before the network is pointed at serve, which answers out of healthy_.
FickleWorld::FickleWorld(ScriptedPlatform& machine, Dice& dice) : machine_(machine), dice_(dice)
{
    machine.settings = {.shareKey = dice.oneIn(4) ? "shared" : "",
                        .imageServer = "http://images.test",
                        .socialSite = "http://social.test",
                        .socialApi = "http://api.social.test",
                        .socialAppId = "42",
                        .streamingApi = "http://streaming.test",
                        .streamingClientId = "id",
                        .streamingClientSecret = "secret",
                        .analyticsUrl = "http://analytics.test",
                        .analyticsAccount = "7"};
    openServices();
    machine.network().respond("", [this](const HttpRequest& request) { return serve(request); });
    heal();
}

void FickleWorld::openServices()
{
    const Bytes picture = machine_.codec().encodePng(plainPixels(32, 42));
    healthy_.reply("analytics.test", "");
    healthy_.reply("/processed/", picture);
    healthy_.reply("/artwork", picture);
    healthy_.reply("save_image.php", R"({"success":true,"key":"shared"})");
    healthy_.reply("save_settings.php", "");
    healthy_.reply("/me/photos", R"({"id":"1"})");
    healthy_.reply("/me/albums", R"({"data":[{"name":"Tarvex","link":"http://social.test/album"}]})");
    healthy_.reply("request_token", "oauth_token=t");
    // A function and not a fixed reply, so that the list is rolled anew for each request.
    healthy_.respond("tracks.json", [this](const HttpRequest&) { return replyWithStatus(200, toBytes(trackList())); });
}

// Six cases of equal chance. What earlier shifts did stays in force, so several troubles can be
// present at once.
void FickleWorld::shift()
{
    switch (dice_.below(6)) {
    // Two of the five choices are 0, so spoiling is off in two cases out of five; 1 spoils every
    // reply, and 10 one in ten.
    case 0: spoilOneIn_ = dice_.oneOf<std::size_t>({0, 0, 1, 3, 10}); break;
    case 1:
        // A reply that is late enough counts as a failure.
        spoiltFile_ = true;
        machine_.network().delay(dice_.oneOf({"", ".test", ".obj", ".mtl", ".png", ".jpg", ".xyzhvrgb", ".xml"}),
                                 dice_.oneOf({0.1, 0.5, 2.0, 8.0, 100.0}));
        break;
    case 2: machine_.network().release(""); break;
    case 3: shiftCameras(); break;
    case 4: shiftSounds(); break;
    // The inner assignment sets whether files can be written, and its result raises the flag when
    // they cannot. Becoming writable again leaves the flag up.
    default: spoiltFile_ |= !(machine_.network().writable = dice_.oneIn(2));
    }
}

void FickleWorld::shiftCameras()
{
    using Permission = ScriptedCameras::Permission;
    using State = CameraStream::State;
    ScriptedCameras& cameras = machine_.cameras();
    // Half of the time allowed; each of the other three answers has one chance in six.
    cameras.permission = dice_.oneIn(2)
                             ? Permission::Allowed
                             : dice_.oneOf({Permission::Unanswered, Permission::Refused, Permission::Dismissed});
    // There may be no camera at all, even with permission given.
    cameras.devices.resize(dice_.oneOf<std::size_t>({0, 1, 1, 2, 3}));
    for (ScriptedCameras::Device& device : cameras.devices) {
        device.position = dice_.oneOf({CameraPosition::Front, CameraPosition::Back, CameraPosition::Unknown});
        device.state = dice_.oneOf({State::Running, State::Running, State::Running, State::Opening, State::Failed});
        // Width and height are rolled apart, so a frame may be as odd as 1 by 64.
        device.frame = plainPixels(dice_.oneOf({1, 48, 64}), dice_.oneOf({1, 48, 64}));
        // A camera may claim to be running and yet have no frame to give.
        if (dice_.oneIn(5))
            device.frame.reset();
    }
}

void FickleWorld::shiftSounds()
{
    ScriptedMixer& mixer = machine_.mixer();
    mixer.blocked = dice_.oneIn(5);
    mixer.anyStream = {.length = dice_.oneOf({0.0, 40.0, 3e3, 20e3, 180e3}),
                       .bufferedAfter = dice_.oneOf({0.0, 500.0, 6e3}),
                       .loadedAfter = dice_.oneOf({0.0, 6e3, 20e3}),
                       .error = dice_.oneIn(4) ? "spoilt" : "",
                       .stallsAt = dice_.oneIn(5) ? 1e3 : SoundScript::NEVER};
    // Added to the flag and not assigned, as a later shift to sound streams must not disown an
    // error from an earlier one.
    spoiltSound_ |= !mixer.anyStream.error.empty();
}

// The services are put right before the open dialogs are dismissed, so that whatever the program
// does on an answer meets a healthy world. The spoilt flags stay as they are.
void FickleWorld::heal()
{
    spoilOneIn_ = 0;
    machine_.network().release("");
    machine_.network().writable = true;
    machine_.cameras().permission = ScriptedCameras::Permission::Allowed;
    // Replaces all cameras by a single one with its default state, which also drops any odd
    // frames.
    machine_.cameras().devices.assign(1, {});
    machine_.mixer().blocked = false;
    machine_.mixer().anyStream = {};

    ScriptedDialogs& dialogs = machine_.dialogs();
    if (dialogs.opens.isOpen())
        dialogs.opens.answer({});
    for (auto* saving : {&dialogs.saves, &dialogs.photos})
        if (saving->isOpen())
            saving->answer(SaveOutcome::Cancelled);
    if (dialogs.alerts.isOpen())
        dialogs.alerts.answer({});
    if (machine_.login().pages.isOpen())
        machine_.login().abandon();
}

void FickleWorld::answerSome()
{
    // The dice are rolled for open questions only. Each has an even chance of being left for a
    // later turn, so dialogs stay open for varying times.
    const auto due = [this](const auto& question) { return question.isOpen() && dice_.oneIn(2); };
    ScriptedDialogs& dialogs = machine_.dialogs();
    if (due(dialogs.opens)) {
        // One time in five nothing is picked. Otherwise the latest question decides: patterns that
        // mention mp3 get songs, and any others a photo.
        if (dice_.oneIn(5))
            dialogs.opens.answer({});
        else
            dialogs.opens.answer(dialogs.opens.asked.back().patterns.find("mp3") == std::string::npos ? photo()
                                                                                                      : songs());
    }
    for (auto* saving : {&dialogs.saves, &dialogs.photos})
        if (due(*saving))
            saving->answer(dice_.oneOf({SaveOutcome::Saved, SaveOutcome::Cancelled, SaveOutcome::Failed}));
    // Three in five choose 1, one in five chooses 0, and one in five gives no choice.
    if (due(dialogs.alerts))
        dialogs.alerts.answer(dice_.oneOf<std::optional<int>>({1, 1, 1, 0, std::nullopt}));
    if (due(machine_.login().pages))
        dice_.oneIn(3) ? machine_.login().abandon() : machine_.login().grant();
}

void FickleWorld::pickGoodSong()
{
    machine_.dialogs().opens.answer({offer(GOOD_SONG, {})});
}

// Sounds are judged first, by their own flag alone. The flags tell that something of the kind was
// spoilt at some time, not that it was this very file; an error of neither kind is left
// unexplained.
bool FickleWorld::explains(std::string_view error) const
{
    const auto mentions = [&](std::initializer_list<std::string_view> parts) {
        return std::any_of(parts.begin(), parts.end(), [&](auto part) { return error.find(part) != error.npos; });
    };
    if (mentions({"the sound "}))
        return spoiltSound_;
    return spoiltFile_ && mentions({"assets/", ".xyzhvrgb"});
}

HttpReply FickleWorld::serve(const HttpRequest& request)
{
    // Files put on the machine's network since the last request move over to healthy_, which does
    // the answering. A path that is already there takes the newer content.
    for (auto& [path, content] : std::exchange(machine_.network().files, {}))
        healthy_.files[path] = std::move(content);

    HttpReply reply = healthy_.answer(request);
    // The test for 0 must come first, as oneIn(0) would divide by zero.
    if (spoilOneIn_ == 0 || !dice_.oneIn(spoilOneIn_))
        return reply;
    spoiltFile_ = true;
    switch (dice_.below(3)) {
    case 0: return failedReply("spoilt");
    case 1: return replyWithStatus(dice_.oneOf({401, 404, 500}));
    // The status still says success, so the program can notice the damage only from the content.
    default: return replyWithStatus(200, damaged(std::move(reply.body)));
    }
}

Bytes FickleWorld::damaged(Bytes bytes)
{
    // Half of the time the content is cut at any length from nothing to all of it, so it may
    // survive whole. Otherwise one bit is flipped. Empty content must take the first branch, where
    // below(1) gives 0; in the other, below(0) would divide by zero.
    if (bytes.empty() || dice_.oneIn(2))
        bytes.resize(dice_.below(bytes.size() + 1));
    else
        bytes[dice_.below(bytes.size())] ^= static_cast<std::uint8_t>(1 << dice_.below(8));
    return bytes;
}

std::string FickleWorld::trackList()
{
    nlohmann::json list = nlohmann::json::array();
    // Counts down, so the last song has number 1, and that one keeps its stream address. A list
    // that is not empty thus has at least one song with somewhere to play from.
    for (int left = dice_.oneOf({0, 1, 3, 20}); left > 0; --left) {
        const std::string number = std::to_string(left);
        list.push_back({{"title", dice_.oneOf<std::string>({"Song " + number, "", "♫ <b>", std::string(90, 'W')})},
                        {"user", {{"username", "Someone"}}},
                        {"duration", dice_.oneOf({215e3, 0.0, -1.0, 1e300})},
                        {"artwork_url", dice_.oneIn(2) ? "" : "http://cdn.test/artwork" + number},
                        {"stream_url", left > 1 && dice_.oneIn(8) ? "" : "http://cdn.test/song" + number}});
    }
    return list.dump();
}

// The prefix keeps picked files apart from the paths of the services. Offering the same name again
// replaces the content.
PickedFile FickleWorld::offer(const std::string& name, Bytes content)
{
    healthy_.files["picked:" + name] = std::move(content);
    return {name, "picked:" + name};
}

std::vector<PickedFile> FickleWorld::photo()
{
    // The name says jpg whatever the encoding, so half of these photos are really PNG. The size
    // goes from 1 by 1 to a strip of 1500 by 1.
    const Pixels pixels = plainPixels(dice_.oneOf({1, 60, 90, 1500}), dice_.oneOf({1, 60, 90}));
    Bytes file = dice_.oneIn(2) ? machine_.codec().encodePng(pixels) : machine_.codec().encodeJpeg(pixels, 50);
    return {offer("photo.jpg", dice_.oneIn(6) ? damaged(std::move(file)) : std::move(file))};
}

std::vector<PickedFile> FickleWorld::songs()
{
    std::vector<PickedFile> files(1 + dice_.below(3));
    for (PickedFile& file : files)
        file = offer("song " + std::to_string(dice_.below(SONG_NAMES)) + ".mp3", {});
    return files;
}

} // namespace glimmora
