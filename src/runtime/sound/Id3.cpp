/*
 * Reads title, artist and album from the tags at both ends of a sound file. readId3 tries the
 * newer tag at the front, then fills the texts still empty from the older one at the end.
 * readVersion2 walks the frames of three versions with one loop, guided by LAYOUTS, and passes
 * each wanted frame through readFrame, decode and readText. Views are eaten from the front by
 * take, which gives fewer bytes than asked when fewer are left.
 */
#include "runtime/sound/Id3.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>

namespace glimmora {
namespace {

// The values are the encoding bytes that begin a text frame's body, so their order matters.
enum Encoding : std::uint8_t { LATIN_1, UTF_16, UTF_16_BE, UTF_8 };

struct Field {
    std::string SoundTags::*text;
    std::string_view frame;
    std::string_view shortFrame; ///< its name in version 2.2
    std::size_t offset;          ///< its place in version 1
};

constexpr std::array FIELDS{Field{&SoundTags::title, "TIT2", "TT2", 3}, Field{&SoundTags::artist, "TPE1", "TP1", 33},
                            Field{&SoundTags::album, "TALB", "TAL", 63}};

constexpr std::size_t V1_FIELD_SIZE = 30, HEADER_SIZE = 10, MAX_TEXT_BYTES = 512;
constexpr unsigned TAG_UNSYNCHRONISED = 0x80, TAG_EXTENDED = 0x40;
constexpr char32_t REPLACEMENT = 0xFFFD;

/// How a version lays out a frame's header, and the bits of its last byte.
struct Layout {
    std::size_t nameSize, headerSize;
    int bitsPerSizeByte;
    unsigned unreadable, grouped, unsynchronised, lengthFirst;
};

constexpr int FIRST_VERSION = 2, LAST_VERSION = 4;
// Indexed by version less FIRST_VERSION. Version 2.2 has no flags: its last header byte belongs to
// the size, and the zero masks keep it from being read as flags.
constexpr std::array LAYOUTS{Layout{3, 6, 8, 0, 0, 0, 0}, Layout{4, 10, 8, 0xC0, 0x20, 0, 0},
                             Layout{4, 10, 7, 0x0C, 0x40, 0x02, 0x01}};

/// Takes up to `count` bytes off the front.
ByteView take(ByteView& bytes, std::size_t count)
{
    const ByteView front = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(front.size());
    return front;
}

// With 7 bits a byte, 00 00 02 01 gives 2 << 7 | 1 = 257; with 8 it gives 513.
std::size_t number(ByteView bytes, int bitsPerByte)
{
    std::size_t value = 0;
    for (const unsigned byte : bytes)
        value = value << bitsPerByte | (byte & ((1U << bitsPerByte) - 1));
    return value;
}

/// Drops the zero that a writer puts after each 0xFF to hide it from decoders.
Bytes resynchronised(ByteView bytes)
{
    Bytes plain;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The test looks at the bytes as they came, so FF 00 00 loses only one zero and becomes FF
        // 00.
        if (i == 0 || bytes[i] != 0 || bytes[i - 1] != 0xFF)
            plain.push_back(bytes[i]);
    }
    return plain;
}

std::u32string fromUtf16(ByteView bytes, bool bigEndian)
{
    std::u32string text;
    while (bytes.size() >= 2) {
        const ByteView pair = take(bytes, 2);
        const char32_t unit = bigEndian ? pair[0] << 8 | pair[1] : pair[1] << 8 | pair[0];
        // A byte order mark read the wrong way round. UTF_16 starts as little-endian, so the bytes
        // FE FF give this value and switch to big-endian.
        if (unit == 0xFFFE)
            bigEndian = !bigEndian;
        else if (unit >> 10 == 0xDC00 >> 10 && !text.empty() && text.back() >> 10 == 0xD800 >> 10)
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
        else if (unit != 0xFEFF)
            text += unit;
    }
    return text;
}

std::u32string decode(ByteView bytes, std::uint8_t encoding)
{
    switch (encoding) {
    case LATIN_1: return {bytes.begin(), bytes.end()};
    case UTF_16:
    case UTF_16_BE: return fromUtf16(bytes, encoding == UTF_16_BE);
    case UTF_8:
        // The terminator turns a cut last character into an invalid one, which is replaced and not thrown about.
        return utf8::utf8to32(utf8::replace_invalid(std::string(asText(bytes)) + '\0'));
    default: return {};
    }
}

std::string readText(ByteView bytes, std::uint8_t encoding)
{
    std::string text;
    for (const char32_t letter : decode(take(bytes, MAX_TEXT_BYTES), encoding)) {
        if (letter == 0)
            break;
        const bool control = letter < ' ' || (letter >= 0x7F && letter < 0xA0);
        const bool halfOfPair = letter >= 0xD800 && letter < 0xE000;
        // The checked append throws for a surrogate, so one left without its partner is replaced
        // first.
        utf8::append(control ? U' ' : halfOfPair ? REPLACEMENT : letter, std::back_inserter(text));
    }
    // For a text of spaces alone npos + 1 is 0, and all of it goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// None for a text in an encoding that no version defines.
std::optional<std::string> readFrame(ByteView body, unsigned flags, const Layout& layout)
{
    if (flags & layout.unreadable)
        return std::string();
    // These extra bytes stand before the text, and its encoding byte would otherwise be looked for
    // among them.
    take(body, (flags & layout.grouped ? 1 : 0) + (flags & layout.lengthFirst ? 4 : 0));
    const Bytes plain = flags & layout.unsynchronised ? resynchronised(body) : Bytes(body.begin(), body.end());
    if (plain.empty())
        return std::string();
    if (plain[0] > UTF_8)
        return std::nullopt;
    return readText(ByteView(plain).subspan(1), plain[0]);
}

std::string frameNamed(std::string_view name)
{
    return "the frame \"" + readText(toBytes(name), LATIN_1) + '"';
}

/// Counts from the start of the tag, after any unsynchronisation has been undone.
std::string damageAt(ByteView tag, ByteView part, const std::string& what, std::string_view fault)
{
    // The part must be a view into the tag, which begins after the header, so a frame at its very
    // start is at byte 10.
    const auto at = static_cast<std::size_t>(part.data() - tag.data()) + HEADER_SIZE;
    return what + " at byte " + std::to_string(at) + ' ' + std::string(fault);
}

std::optional<SoundTags> readVersion2(ByteView file)
{
    const ByteView header = take(file, HEADER_SIZE);
    if (header.size() < HEADER_SIZE || !asText(header).starts_with("ID3"))
        return {};
    const int version = header[3];
    if (version < FIRST_VERSION || version > LAST_VERSION)
        return {};
    const Layout& layout = LAYOUTS[version - FIRST_VERSION];

    const std::size_t declared = number(header.last(4), 7);
    ByteView frames = take(file, declared);
    // What lies beyond the bytes at hand, as a large picture may, is not damage.
    const bool whole = frames.size() == declared;
    // Owns the undone bytes that the views below may point to, so it must live as long as they do.
    Bytes plain;
    // Version 2.4 marks single frames as well, and there readFrame does the undoing.
    if (header[5] & TAG_UNSYNCHRONISED && version < LAST_VERSION)
        frames = plain = resynchronised(frames);
    const ByteView tag = frames;

    SoundTags tags;
    if (header[5] & TAG_EXTENDED) {
        const std::size_t size = number(take(frames, 4), layout.bitsPerSizeByte);
        // Version 2.4 counts the four size bytes in the size, so 6 leaves 2 to skip; min keeps a
        // size below 4 from wrapping round.
        const std::size_t rest = version == LAST_VERSION ? size - std::min<std::size_t>(size, 4) : size;
        if (rest > frames.size() && whole)
            tags.damage = damageAt(tag, tag, "the extended header", "runs past the end of the tag");
        take(frames, rest);
    }
    // A zero where a name should begin is padding, and ends the frames.
    while (frames.size() >= layout.headerSize && frames[0] != 0) {
        const ByteView frame = take(frames, layout.headerSize);
        const std::string_view name = asText(frame.first(layout.nameSize));
        // The size takes as many bytes as the name: 3 in version 2.2, 4 in the later ones.
        const std::size_t size = number(frame.subspan(layout.nameSize, layout.nameSize), layout.bitsPerSizeByte);
        if (size > frames.size()) {
            if (whole && tags.damage.empty())
                tags.damage = damageAt(tag, frame, frameNamed(name), "runs past the end of the tag");
            break;
        }
        const ByteView body = take(frames, size);
        for (const Field& field : FIELDS) {
            if (name != field.frame && name != field.shortFrame)
                continue;
            const std::optional<std::string> text = readFrame(body, frame.back(), layout);
            // A later frame of the same name replaces the text, while damage keeps the first fault
            // found.
            tags.*field.text = text.value_or("");
            if (!text && tags.damage.empty())
                tags.damage = damageAt(tag, frame, frameNamed(name), "has a text encoding that no version defines");
        }
    }
    return tags;
}

} // namespace

std::optional<SoundTags> readId3(ByteView head, ByteView tail)
{
    std::optional<SoundTags> found = readVersion2(head);
    if (tail.size() < ID3_TAIL_SIZE || !asText(tail.last(ID3_TAIL_SIZE)).starts_with("TAG"))
        return found;

    SoundTags tags = found.value_or(SoundTags{});
    for (const Field& field : FIELDS) {
        // The older tag has room for only 30 bytes of each text, so it never replaces one that the
        // newer tag gave.
        if ((tags.*field.text).empty())
            tags.*field.text = readText(tail.last(ID3_TAIL_SIZE).subspan(field.offset, V1_FIELD_SIZE), LATIN_1);
    }
    return tags;
}

} // namespace glimmora
