/*
 * Feeds arbitrary bytes to the program's parsers and then uses their results as the program would.
 * A parser may refuse its input where mayRefuse wraps it. Elsewhere an exception that gets out
 * counts as a fault, as does a result that breaks a promise checked by demand. The readers keep
 * some state between runs, such as the scripted network's answers, so whatever a run adds to the
 * recorded requests is cleared before the next.
 */
#include "backends/common/WithoutExif.h"
#include "capture/photo/Exif.h"
#include "capture/sharing/ShareUpload.h"
#include "capture/social/SocialClient.h"
#include "engine/assets/Bundle.h"
#include "engine/particles/FieldFile.h"
#include "engine/particles/ParticleFieldSamples.h"
#include "foundation/records/SampleData.h"
#include "foundation/records/SettingsData.h"
#include "foundation/records/SongData.h"
#include "foundation/storage/DataIOLocal.h"
#include "foundation/xml/XmlParser.h"
#include "fuzz/Readers.h"
#include "mobile/player/streaming/TrackReply.h"
#include "runtime/core/Requests.h"
#include "runtime/core/Run.h"
#include "runtime/picture/Picture.h"
#include "runtime/picture/PictureHeader.h"
#include "runtime/scene3d/loading/ObjModel.h"
#include "runtime/sound/Id3.h"
#include "runtime/text/StyledText.h"
#include "support/scripted/ScriptedPlatform.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstring>

namespace glimmora {
namespace {

/// The orientation, and the parts that the page hands the browser.
void readExif(ByteView file)
{
    exifOrientation(file);
    // Sorted offsets whose last is the file's size cannot point beyond its end. The list must hold
    // at least one offset, even for an empty file, because back() needs one.
    const std::vector<std::size_t> parts = partsWithoutExif(file, PictureFormat::Jpeg);
    demand(std::ranges::is_sorted(parts) && parts.back() == file.size(), "the parts lie in order within the file");
}

/// For a reader that refuses a broken file by throwing.
template <class Read>
void mayRefuse(Read read)
{
    // Only runtime_error counts as a refusal. The logic_error that demand throws is not derived
    // from it, so a broken promise still gets out of a wrapped reader.
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

void readParticles(ByteView file)
{
    mayRefuse([&] { ParticleFieldSamples(file, std::make_shared<SampleData>()); });

    // Few changes to a file survive inflating, so the bytes also serve as a frame's bounds, settings and records.
    struct Head {
        std::int16_t bounds[6];
        std::int8_t detail, skip, size, normal;
    } head;
    // The head takes 16 bytes, and at least one whole record must follow it.
    if (file.size() < sizeof head + sizeof(FieldRecord))
        return;
    std::memcpy(&head, file.data(), sizeof head);
    const auto& b = head.bounds;
    FieldFrame frame{{b[0], b[1], b[2], b[3], b[4], b[5]}};
    // The division drops trailing bytes that do not fill a record, so the copy below stays within
    // both buffers.
    frame.records.resize((file.size() - sizeof head) / sizeof(FieldRecord));
    std::memcpy(frame.records.data(), file.data() + sizeof head, frame.records.size() * sizeof(FieldRecord));

    const auto settings = std::make_shared<SampleData>();
    // A signed byte divided by 8 gives multipliers from -16 to 15.875, so negative, zero and
    // fractional ones all occur.
    settings->detailMultiplier = head.detail / 8.0;
    settings->moduloSkip = head.skip;
    settings->particleSize = head.size;
    settings->normalXYScale = head.normal;
    const Bytes written = writeFieldFrame(frame);
    ByteView rest = written;
    demand(readFieldFrame(rest).records.size() == frame.records.size(), "a frame reads as it was written");
    mayRefuse([&] { ParticleFieldSamples(written, settings); });
}

void readRecords(ByteView document)
{
    std::optional<XmlElement> root;
    // A refused document leaves root empty, and the run ends there.
    mayRefuse([&] { root = parseXmlDocument(asText(document)); });
    if (!root)
        return;
    NetData::ioClass = classOf<DataIOLocal>;
    SongData::fromXML(*root);
    const auto resaved = [](const XmlElement& element) {
        return SettingsData::fromXML(element)->composeXML().toString();
    };
    // The first pass may drop or normalise what the document held, so the comparison starts from
    // its output, which a second pass must reproduce exactly. That pass is not wrapped in
    // mayRefuse: the program has to be able to read what it saved itself.
    const std::string saved = resaved(*root);
    demand(resaved(parseXmlDocument(saved)) == saved, "saved settings load as they were");
}

/// The same bytes answer every request and login of every client.
void readReplies(ByteView reply)
{
    for (const TrackEntry& track : readTracks(asText(reply)).value_or(TrackEntries()))
        demand(track.stream_url.empty() || isWebAddress(track.stream_url), "a track streams from the web");

    // The cast holds only while the scripted platform is the current one.
    auto& machine = static_cast<ScriptedPlatform&>(platform());
    static ByteView answer;
    // The handler below is registered once and outlives this call, so it reads the bytes through a
    // static view that each run points at its own reply.
    answer = reply;
    if (machine.settings.imageServer.empty()) {
        machine.settings.imageServer = machine.settings.socialSite = machine.settings.socialApi = "http://service.test";
        machine.network().respond("", [](auto&) { return replyWithStatus(200, {answer.begin(), answer.end()}); });
    }

    static const auto picture = std::make_shared<const Picture>(Pixels{1, 1, {0, 0, 0, 255}});
    const auto client = make<SocialClient>("42");
    const std::string_view permissions[]{"photos"};
    const auto login = client->login(permissions, {}, {});
    // The state is that of the login just begun, so this has to follow login(). With it in front,
    // the fuzzed bytes serve as the remaining parameters of an answer that belongs to this login.
    machine.login().pages.answer("state=" + machine.login().variable("state") + "&" + std::string(asText(reply)));
    machine.jobs.run();
    client->postPhoto({"", "", *picture}, {});
    client->listAlbums({});
    ShareUpload::upload({}, picture, picture);
    for (int round = 0; round < 2; ++round) // the face, and then its thumbnail
        machine.jobs.run();
    dropAbandonedRequests();

    // Emptying both records keeps them from growing over many runs, and makes the check below see
    // this run's requests alone.
    machine.login().pages.asked.clear();
    for (const HttpRequest& request : std::exchange(machine.network().requests, {}))
        for (const auto& [name, value] : request.headers)
            demand(value.find_first_of("\r\n") == std::string::npos, "a reply cannot add a header");
}

void readTags(ByteView file)
{
    // The minimum matters for files shorter than the tail, since last() must not be asked for more
    // bytes than there are. A file without tags promises nothing.
    if (const auto tags = readId3(file, file.last(std::min(file.size(), ID3_TAIL_SIZE))))
        demand(utf8::is_valid(tags->title) && utf8::is_valid(tags->artist), "tags are UTF-8");
}

void readModel(ByteView file)
{
    // The one text serves as both files, for each passes over the other's lines.
    const std::string text(asText(file));
    // This one stands outside mayRefuse: it has to cope with whatever text it gets, while parseObj
    // may throw.
    materialLibraryOf(text);
    mayRefuse([&] { parseObj(text, text); });
}

void readMarkup(ByteView text)
{
    // The promise holds even if the bytes are not UTF-8 themselves, whether they are read as
    // markup or as plain text.
    for (const StyledText& styled : {fromMarkup(asText(text)), fromPlainText(asText(text))})
        demand(utf8::is_valid(toPlainText(styled)), "a field's text is UTF-8");
}

} // namespace

std::vector<Reader> programReaders()
{
    // The lambdas capture nothing, so they convert to the plain function pointer that Reader
    // holds, and they drop the results.
    return {{"particles", readParticles},
            {"records", readRecords},
            {"exif", readExif},
            {"replies", readReplies},
            {"tags", readTags},
            {"bundles", [](ByteView file) { mayRefuse([&] { readBundle(file); }); }},
            {"pictures", [](ByteView file) { isAcceptablePicture(file); }},
            {"models", readModel},
            {"markup", readMarkup}};
}

} // namespace glimmora
