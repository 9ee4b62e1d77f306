/*
 * Checks exifOrientation against JPEG heads built in memory. jpegWith lays the directories out at
 * fixed places, writes them as TIFF data in either byte order and wraps them in an Exif segment,
 * so a test controls each pointer and tag. The tests cover the plain values, the order in which
 * directories are searched, stray bytes between segments, and looping, cut or damaged input. An
 * orientation of 0 stands for "none found".
 */
#include "capture/photo/Exif.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>

namespace glimmora {
namespace {

constexpr std::uint32_t ORIENTATION = 0x0112, EXIF = 0x8769, GPS = 0x8825, INTEROPERABILITY = 0xA005, MAKE = 0x010F;

struct Directory {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tags;
    // Offset of the following directory, counted from the byte order mark; 0 ends the chain.
    std::uint32_t next = 0;
};

/// Where the directory of that index lies.
constexpr std::uint32_t place(std::uint32_t index)
{
    // The TIFF header takes 8 bytes and each directory gets a slot of 64, so directory 1 lies at
    // 72. A slot holds at most four tags: 2 + 4 * 12 + 4 = 54 bytes, while a fifth would make it
    // 66.
    return 8 + 64 * index;
}

/// The head of a JPEG: a JFIF segment, `between` (padding unless said otherwise), and an Exif segment with these
/// directories.
Bytes jpegWith(const std::vector<Directory>& directories, bool bigEndian = true, std::string_view between = "\xFF")
{
    Bytes tiff = toBytes(bigEndian ? "MM" : "II");
    const auto put = [&](std::uint32_t number, int size) {
        for (int i = 0; i < size; ++i)
            tiff.push_back(static_cast<std::uint8_t>(number >> 8 * (bigEndian ? size - 1 - i : i)));
    };
    // The mark, this 42 and the first offset fill exactly the 8 bytes that place(0) counts on.
    put(42, 2);
    put(place(0), 4);
    for (std::uint32_t index = 0; index < directories.size(); ++index) {
        put(static_cast<std::uint32_t>(directories[index].tags.size()), 2);
        for (const auto& [tag, value] : directories[index].tags) {
            // Orientation is a 16-bit value at the front of a four-byte field, so two zero bytes
            // must follow it; the other tags fill the field.
            const bool isShort = tag == ORIENTATION;
            put(tag, 2);
            put(isShort ? 3 : 4, 2);
            put(1, 4);
            put(value, isShort ? 2 : 4);
            put(0, isShort ? 2 : 0);
        }
        put(directories[index].next, 4);
        // Pads with zeros up to the next slot, which keeps the offsets from place() true however
        // few tags were written.
        tiff.resize(place(index + 1));
    }

    // The segment length counts its own two bytes and the six of the Exif mark besides the TIFF
    // data.
    const std::size_t length = tiff.size() + 8;
    Bytes file{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F'};
    file.insert(file.end(), between.begin(), between.end());
    file.insert(file.end(), {0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length), 'E', 'x', 'i', 'f', 0, 0});
    file.insert(file.end(), tiff.begin(), tiff.end());
    return file;
}

TEST(Exif, ReadsEveryOrientationInBothByteOrders)
{
    for (const bool bigEndian : {false, true})
        for (int orientation = 1; orientation <= 8; ++orientation)
            EXPECT_EQ(exifOrientation(jpegWith({{{{MAKE, 7}, {ORIENTATION, orientation}}}}, bigEndian)), orientation);
}

TEST(Exif, TakesTheFirstDirectoryThatHasTheTag)
{
    // Primary, Exif, GPS, interoperability and thumbnail, each with an orientation of its own.
    std::vector<Directory> directories{{{{EXIF, place(1)}, {GPS, place(2)}, {ORIENTATION, 2}}, place(4)},
                                       {{{INTEROPERABILITY, place(3)}, {ORIENTATION, 3}}},
                                       {{{ORIENTATION, 4}}},
                                       {{{ORIENTATION, 5}}},
                                       {{{ORIENTATION, 6}}}};
    // Each round removes the orientation just found, which must therefore stand last in its
    // directory. The pointers stay, so the later directories remain reachable: 2, 3, 4, 5, 6 and
    // then 0.
    for (int first = 0; first < 5; ++first) {
        EXPECT_EQ(exifOrientation(jpegWith(directories)), first + 2);
        directories[first].tags.pop_back();
    }
    EXPECT_EQ(exifOrientation(jpegWith(directories)), 0);
}

TEST(Exif, PassesOverStrayBytesBetweenSegmentsAsDecodersDo)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literals that contain a zero byte; a plain C string
    // would end there.
    for (const std::string_view between : {""sv, "\x12\x34"sv, "\xFF\x00"sv, "\xFF\xFF\x00"sv})
        EXPECT_EQ(exifOrientation(jpegWith({{{{ORIENTATION, 6}}}}, true, between)), 6) << between.size();
}

TEST(Exif, SurvivesHostileBytes)
{
    EXPECT_EQ(exifOrientation(toBytes("GIF89a")), 0);
    // The directory names itself as its Exif, interoperability and next directory, so a reader
    // that followed pointers without a bound would never return.
    EXPECT_EQ(exifOrientation(jpegWith({{{{EXIF, place(0)}, {INTEROPERABILITY, place(0)}}, place(0)}})), 0);
    // Offsets near the 32-bit limits: 0xFFFFFFF4 plus the 12 bytes of one entry wraps to 0.
    EXPECT_EQ(exifOrientation(jpegWith({{{{EXIF, 0xFFFFFFFF}, {GPS, 0xFFFFFFF4}}, 0x7FFFFFFF}})), 0);

    // Here it is the sanitizers that judge.
    const Bytes whole = jpegWith({{{{EXIF, place(1)}}, place(1)}, {{{ORIENTATION, 6}}}});
    std::minstd_rand random(1);
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        // Of the values 0 to 8, this lets through just 0, while the tag is cut off, and 6, once it
        // is there.
        EXPECT_EQ(exifOrientation(cut) % 6, 0);
        for (int damage = 0; size > 0 && damage < 40; ++damage) {
            // Damage piles up in the same copy, by turns a random byte and 0xFF. The fixed seed
            // repeats the same sequence on each run.
            cut[random() % size] = damage % 2 ? 0xFF : static_cast<std::uint8_t>(random());
            exifOrientation(cut);
        }
    }
}

} // namespace
} // namespace glimmora
