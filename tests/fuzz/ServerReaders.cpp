/*
 * Feeds arbitrary bytes to the server's checks of uploads and to its router. Uploads are tried as
 * they come and with mended checksums. Requests go to one router over a temporary site, which
 * lives across runs, and the response is searched for hidden files and broken headers.
 */
#include "backends/TemporaryFolder.h"
#include "fuzz/Readers.h"
#include "server/Router.h"
#include "server/images/PngCheck.h"
#include "server/site/SettingsCheck.h"

#include <boost/crc.hpp>
#include <boost/endian/conversion.hpp>

#include <fstream>
#include <sstream>

namespace glimmora {
namespace {

using namespace server;

constexpr std::uint32_t LONGEST_SIDE = 256;
constexpr std::string_view SECRET = "none of the server's business";

/// Hardly any change to a PNG would get past its checksums.
Bytes withChecksums(ByteView file)
{
    constexpr std::size_t SIGNATURE = 8, FIELD = 4;
    Bytes png(file.begin(), file.end());
    // A chunk is a length, a type, the data and a checksum over type and data. For a first chunk
    // of 13 data bytes at 8, end is 8 + 8 + 13 = 29: the sum covers bytes 12 to 28, is stored at
    // 29, and the next chunk starts at 33. A length that leads past the file ends the loop, with
    // the rest unchanged.
    for (std::size_t chunk = SIGNATURE; chunk + FIELD <= png.size();) {
        const std::size_t end = chunk + 2 * FIELD + boost::endian::load_big_u32(&png[chunk]);
        if (end + FIELD > png.size())
            break;
        boost::crc_32_type sum;
        sum.process_block(&png[chunk + FIELD], &png[end]);
        boost::endian::store_big_u32(&png[end], sum.checksum());
        chunk = end + FIELD;
    }
    return png;
}

void readUpload(ByteView body)
{
    isValidPng(asText(body), LONGEST_SIDE);
    isValidPng(asText(withChecksums(body)), LONGEST_SIDE);
    isSettingsDocument(std::string(asText(body)));
}

/// A server with a page to give, and with files beside and within its site that it must keep to itself.
struct Site {
    static Options layOut(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder / "site/a");
        std::ofstream(folder / "site/index.html") << std::string(2000, 'x');
        std::ofstream(folder / "site/.s") << SECRET;
        std::ofstream(folder / "s") << SECRET;
        return {.site = folder / "site", .data = folder / "data", .allowSettingsSave = true};
    }

    // The folder has to be declared before the router, whose initialiser lays the site out in it.
    // It is also removed only after the router has gone.
    TemporaryFolder folder;
    Router router{layOut(folder.path)};
};

/// A line each: the method, the target, and the values of some headers.
void readRequest(ByteView bytes)
{
    static Site site;
    std::istringstream lines{std::string(asText(bytes))};
    Request request;
    std::string target;
    // With too few lines, the method or the target just stays empty.
    std::getline(std::getline(lines, request.method), target);
    // The order of the names is that of the lines, and an empty line leaves its header out. A
    // third line "bytes=0-9" sets the range, and a blank fourth sends no accept-encoding.
    for (const char* name : {"range", "accept-encoding", "if-none-match", "if-range", "host", "origin"})
        if (std::string value; std::getline(lines, value) && !value.empty())
            request.headers[name] = value;
    if (!request.setTarget(target))
        return;

    Response response = site.router.answer(request);
    // Both hidden files hold exactly this text, so a body equal to it has come from one of them.
    demand(response.body.take(response.body.size()) != SECRET, "only the site is served");
    for (const auto& [name, value] : response.headers)
        demand(value.find_first_of("\r\n") == std::string::npos, "a request cannot add a header");
}

} // namespace

std::vector<Reader> serverReaders()
{
    return {{"uploads", readUpload}, {"requests", readRequest}};
}

} // namespace glimmora
