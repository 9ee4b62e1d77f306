/*
 * Reads and writes one frame of a particle field: a 16-byte header of six bounds and a length,
 * then that many bytes of records packed with raw deflate. Reading moves the caller's view past
 * the frame, so repeated calls read the frames of a file one after another. The order of the
 * bounds must be the same on both sides.
 */
#include "engine/particles/FieldFile.h"

#include <boost/beast/zlib/deflate_stream.hpp>
#include <boost/beast/zlib/inflate_stream.hpp>
#include <boost/endian/buffers.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace glimmora {
namespace {

namespace zlib = boost::beast::zlib;

struct Header {
    std::array<boost::endian::big_int16_buf_t, 6> bounds;
    boost::endian::big_uint32_buf_t blockLength;
};
static_assert(sizeof(Header) == 16 && sizeof(FieldRecord) == 8);

/// Fewer bytes than this after a block's last record are padding; more are a record that was cut.
constexpr std::size_t SHORTEST_CUT_RECORD = 6;

ByteView take(ByteView& file, std::size_t count)
{
    if (file.size() < count)
        throw std::runtime_error("the file ends inside a frame");
    const ByteView front = file.first(count);
    file = file.subspan(count);
    return front;
}

std::vector<FieldRecord> inflateRecords(ByteView block)
{
    // The decoder looks ahead, and can miss the end mark unless a few bytes follow it. They must not pass for data.
    constexpr std::size_t LOOK_AHEAD = 4;
    Bytes padded(block.size() + LOOK_AHEAD);
    std::copy(block.begin(), block.end(), padded.begin());

    constexpr std::size_t FIRST_ROOM = 1 << 15, MOST_ROOM = FieldFrame::MAX_BLOCK_BYTES / sizeof(FieldRecord) + 1;
    std::vector<FieldRecord> records;
    zlib::inflate_stream stream;
    zlib::z_params buffers{.next_in = padded.data(), .avail_in = padded.size()};
    boost::beast::error_code outcome;
    do {
        const std::size_t filled = records.size();
        // Room starts at 32768 records and doubles. Its ceiling lies just above the limit, so that
        // a block that is too large can go past MAX_BLOCK_BYTES and be caught below instead of
        // only filling the buffer.
        records.resize(std::clamp(2 * filled, FIRST_ROOM, MOST_ROOM));
        // resize may have moved the records, so the output pointer is set again on each pass.
        buffers.next_out = records.data() + filled;
        buffers.avail_out = (records.size() - filled) * sizeof(FieldRecord);
        stream.write(buffers, zlib::Flush::none, outcome);
        if (buffers.total_out > FieldFrame::MAX_BLOCK_BYTES)
            throw std::runtime_error("a frame is too large");
    } while (!outcome && buffers.avail_out == 0);

    constexpr int UNUSED_BITS = 63;
    // The decoder may hold bits that it has not used, and their whole bytes are given back: with
    // 19 such bits, 19 / 8 = 2 bytes come off total_in. If the rest still exceeds the block,
    // padding was read as data.
    const std::size_t consumed = buffers.total_in - (buffers.data_type & UNUSED_BITS) / 8;
    if (outcome != zlib::error::end_of_stream || consumed > block.size())
        throw std::runtime_error("a frame does not inflate");
    if (buffers.total_out % sizeof(FieldRecord) >= SHORTEST_CUT_RECORD)
        throw std::runtime_error("a frame ends inside a record");
    // Drops the spare room and a short tail: 8005 bytes give 1000 records, while 8006 have failed
    // above.
    records.resize(buffers.total_out / sizeof(FieldRecord));
    return records;
}

} // namespace

FieldFrame readFieldFrame(ByteView& file)
{
    Header header;
    std::memcpy(&header, take(file, sizeof header).data(), sizeof header);
    const auto bound = [&](std::size_t index) { return header.bounds[index].value(); };
    return {{bound(0), bound(1), bound(2), bound(3), bound(4), bound(5)},
            inflateRecords(take(file, header.blockLength.value()))};
}

Bytes writeFieldFrame(const FieldFrame& frame)
{
    const auto records = std::as_bytes(std::span(frame.records.data(), frame.records.size()));
    zlib::deflate_stream stream;
    // Leaves room for the worst case, so that one call with Flush::finish can complete the stream.
    Bytes file(sizeof(Header) + stream.upper_bound(records.size()));
    zlib::z_params buffers{.next_in = records.data(),
                           .avail_in = records.size(),
                           .next_out = file.data() + sizeof(Header),
                           .avail_out = file.size() - sizeof(Header)};
    boost::beast::error_code outcome;
    stream.write(buffers, zlib::Flush::finish, outcome);
    if (outcome != zlib::error::end_of_stream)
        throw std::runtime_error("Cannot compress a particle field: " + outcome.message());
    file.resize(sizeof(Header) + buffers.total_out);

    // The header is filled in last, because the block's length is known only after compressing.
    Header header;
    const auto& [xLow, xHigh, yLow, yHigh, zLow, zHigh] = frame.bounds;
    auto bound = header.bounds.begin();
    // A bound must fit 16 signed bits, -32768 to 32767, to be read back unchanged.
    for (const int value : {xLow, xHigh, yLow, yHigh, zLow, zHigh})
        *bound++ = static_cast<std::int16_t>(value);
    header.blockLength = static_cast<std::uint32_t>(buffers.total_out);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

} // namespace glimmora
