/*
 * Writes field frames, by hand or with the writer, and reads them back, whole and damaged. A frame
 * is a header of 16 bytes followed by a DEFLATE block of eight-byte records.
 */
#include "engine/particles/FieldFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace glimmora {
namespace {

/// A frame written by hand, whose block is one uncompressed DEFLATE block of that many bytes: 1, 2, 3...
Bytes storedFrame(std::uint8_t bytes)
{
    // Six big-endian numbers of two bytes give the bounds, from -2 and 256 to 5 and 6; four more
    // bytes give the length of the block, which is the content and five bytes of its own header.
    Bytes file{0xFF, 0xFE, 1, 0, 0, 3, 0, 4, 0, 5, 0, 6, 0, 0, 0, static_cast<std::uint8_t>(bytes + 5)};
    // A final stored block, its length with the low byte first, then the complement of that
    // length: for 16 bytes 1, 16, 0, 239, 255.
    for (const int byte : {1, int{bytes}, 0, 255 - bytes, 255})
        file.push_back(static_cast<std::uint8_t>(byte));
    for (std::uint8_t value = 1; value <= bytes; ++value)
        file.push_back(value);
    return file;
}

FieldFrame read(const Bytes& file)
{
    // The reader moves the view past what it has read, so a file of one frame must leave nothing.
    ByteView rest = file;
    FieldFrame frame = readFieldFrame(rest);
    EXPECT_TRUE(rest.empty());
    return frame;
}

TEST(FieldFile, ReadsBigEndianBoundsAndRecordsOfEightBytes)
{
    const FieldFrame frame = read(storedFrame(16));
    EXPECT_EQ(frame.bounds.xLow, -2);
    EXPECT_EQ(frame.bounds.xHigh, 256);
    EXPECT_EQ(frame.bounds.zHigh, 6);
    ASSERT_EQ(frame.records.size(), 2u);
    const auto [x, y, z, h, v, r, g, b] = frame.records[1];
    EXPECT_EQ((Bytes{x, y, z, h, v, r, g, b}), (Bytes{9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(FieldFile, IgnoresAShortTailButNotACutRecord)
{
    // Thirteen bytes are one record and five over, which are dropped. Six or seven over count as a
    // record cut short.
    EXPECT_EQ(read(storedFrame(13)).records.size(), 1u);
    EXPECT_THROW(read(storedFrame(14)), std::runtime_error);
    EXPECT_THROW(read(storedFrame(15)), std::runtime_error);
}

TEST(FieldFile, ReadsBackWhatItWroteAndTakesNoCutBlockForWhole)
{
    std::mt19937 chance(1);
    // The fixed seed repeats the same data in each run. Rounds 0 to 2 have 32,767 to 32,769
    // records, the later ones 0 to 296.
    for (int round = 0; round < 300; ++round) {
        // The sizes round the reader's first guess are the ones at which it must grow at the very end.
        const std::size_t count = round < 3 ? (1 << 15) - 1 + round : round - 3;
        FieldFrame frame{{}, std::vector<FieldRecord>(count)};
        for (FieldRecord& record : frame.records)
            record.z = static_cast<std::uint8_t>(chance() % (round + 1));
        Bytes file = writeFieldFrame(frame);
        const auto records = read(file).records;
        ASSERT_EQ(records.size(), count);
        // An empty vector may have a null data pointer, which memcmp must not be given.
        EXPECT_TRUE(count == 0 || std::memcmp(records.data(), frame.records.data(), count * sizeof(FieldRecord)) == 0);

        file.pop_back();
        EXPECT_THROW(read(file), std::runtime_error) << "the file cut, round " << round;
        // Lowering the length makes the header agree with the shortened file, so that only the
        // block itself is cut. A low byte of zero would need a borrow, so that case is passed
        // over.
        if (file[15]-- > 0) {
            EXPECT_THROW(read(file), std::runtime_error) << "the block cut, round " << round;
        }
    }
}

TEST(FieldFile, RefusesACutHeaderACorruptBlockAndOneThatInflatesTooFar)
{
    EXPECT_THROW(read(Bytes(15)), std::runtime_error);
    Bytes corrupt = storedFrame(8);
    // This is the first byte of the block, and 0xFF names a block type that DEFLATE reserves.
    corrupt[16] = 0xFF;
    EXPECT_THROW(read(corrupt), std::runtime_error);

    FieldFrame largest{{}, std::vector<FieldRecord>(FieldFrame::MAX_BLOCK_BYTES / sizeof(FieldRecord))};
    EXPECT_EQ(read(writeFieldFrame(largest)).records.size(), largest.records.size());
    largest.records.emplace_back();
    EXPECT_THROW(read(writeFieldFrame(largest)), std::runtime_error);
}

} // namespace
} // namespace glimmora
