#include "backends/common/StbCodec.h"
#include "backends/common/WithoutExif.h"
#include "backends/common/WorkApart.h"
#include "backends/native/JpegReduction.h"
#include "backends/native/SdlCodec.h"
#include "runtime/picture/PictureHeader.h"
#include "runtime/picture/Reduction.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <functional>
#include <thread>

namespace glimmora {
namespace {

using namespace std::string_view_literals;

/// 2 × 1: red, then a transparent green.
constexpr auto GIF =
    "GIF89a\x02\0\x01\0\x80\0\0\xFF\0\0\0\xFF\0!\xF9\x04\x01\0\0\x01\0,\0\0\0\0\x02\0\x01\0\0\x02\x02\x44\x0A\0;"sv;

Pixels flat(std::uint8_t alpha)
{
    Pixels pixels{17, 9, {}};
    for (int i = 0; i < pixels.width * pixels.height; ++i)
        pixels.rgba.insert(pixels.rgba.end(), {200, 100, 50, alpha});
    return pixels;
}

/// As the tests' scripted machine has it.
StbCodec scriptedCodec(Jobs& jobs)
{
    return StbCodec([&jobs](auto decode, auto answer) {
        return decodeApart(jobs, AnswerAt::NextTurn, std::move(decode), std::move(answer));
    });
}

template <class Codec>
Codec makeCodec(Jobs& jobs)
{
    if constexpr (std::is_same_v<Codec, StbCodec>)
        return scriptedCodec(jobs);
    else
        return Codec(jobs);
}

/// The colours of a picture's quarters, 0xRRGGBB: top left, top right, bottom left, bottom right.
using Quarters = std::array<std::uint32_t, 4>;
constexpr Quarters CARD{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

/// `Pixels` made of four flat quarters.
Pixels quartered(int width, int height, const Quarters& colours = CARD)
{
    Pixels pixels{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = colours[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            pixels.rgba.insert(pixels.rgba.end(),
                               {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour), 255});
        }
    return pixels;
}

/// The head of an Exif segment with nothing but an orientation.
Bytes exifWith(std::uint8_t orientation)
{
    const auto head = "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\0\0\0\0\0\0\0\0"sv;
    Bytes exif = toBytes(head);
    exif[24] = orientation;
    return exif;
}

/// A JPEG made a row at a time, so that even the largest takes little memory. `setUp` may change the compressor's
/// defaults; `row` gives the samples of each row, `components` to a pixel.
Bytes compressed(int width, int height, int components, J_COLOR_SPACE space,
                 const std::function<void(jpeg_compress_struct&)>& setUp,
                 const std::function<const JSAMPLE*(JDIMENSION)>& row, std::uint8_t orientation = 0)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &file, &size);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = components;
    jpeg.in_color_space = space;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    setUp(jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    if (orientation != 0) {
        const Bytes exif = exifWith(orientation);
        jpeg_write_marker(&jpeg, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* samples = const_cast<JSAMPLE*>(row(jpeg.next_scanline));
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes bytes(file, file + size);
    std::free(file);
    return bytes;
}

/// A JPEG of four flat quarters, with an Exif orientation unless it is 0.
Bytes quarteredJpeg(
    int width, int height, std::uint8_t orientation = 0,
    const std::function<void(jpeg_compress_struct&)>& setUp = [](auto&) {})
{
    const Pixels top = quartered(width, 2), bottom = quartered(width, 2, {CARD[2], CARD[3], CARD[2], CARD[3]});
    return compressed(
        width, height, 4, JCS_EXT_RGBA, setUp,
        [&](JDIMENSION y) { return (y < static_cast<JDIMENSION>(height) / 2 ? top : bottom).rgba.data(); },
        orientation);
}

Quarters quartersOf(const Pixels& pixels)
{
    Quarters colours{};
    for (int i = 0; i < 4; ++i) {
        const std::size_t x = pixels.width * (1 + 2 * (i % 2)) / 4, y = pixels.height * (1 + 2 * (i / 2)) / 4;
        const std::uint8_t* pixel = &pixels.rgba[(y * pixels.width + x) * 4];
        // The colours are flat, and each channel is full or empty.
        for (int channel = 0; channel < 3; ++channel)
            colours[i] = colours[i] << 8 | (pixel[channel] > 127 ? 0xFF : 0);
    }
    return colours;
}

/// The most that the process has ever held, in MiB.
long peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

template <class Codec>
struct Decoding {
    Jobs jobs;
    Codec codec = makeCodec<Codec>(jobs);

    /// Runs the jobs until `done`, for a few seconds at most.
    template <class Done>
    int turnsUntil(Done done)
    {
        int turns = 0;
        for (; !done() && turns < 5000; ++turns) {
            jobs.run();
            if (!done())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return turns;
    }

    /// What `decodeToFit` answers, waiting for it as long as it takes.
    std::optional<Pixels> decodedToFit(Bytes file, int maxSide = 2048)
    {
        std::optional<std::optional<Pixels>> answer;
        const PendingPtr pending = codec.decodeToFit(std::move(file), maxSide,
                                                     [&](std::optional<Pixels> pixels) { answer = std::move(pixels); });
        while (!answer) {
            jobs.run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::move(*answer);
    }
};

template <class Codec>
struct CodecTest : testing::Test, Decoding<Codec> {
};
using Codecs = testing::Types<SdlCodec, StbCodec>;
TYPED_TEST_SUITE(CodecTest, Codecs);

TYPED_TEST(CodecTest, ReadsAllThreeFormats)
{
    EXPECT_EQ(this->codec.decode(this->codec.encodePng(flat(77))).value().rgba, flat(77).rgba);

    const Pixels photo = this->codec.decode(this->codec.encodeJpeg(flat(255), 100)).value();
    ASSERT_EQ(photo.rgba.size(), flat(255).rgba.size());
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(photo.rgba[channel], flat(255).rgba[channel], 2);

    const Bytes gif = this->codec.decode(toBytes(GIF)).value().rgba;
    EXPECT_EQ(Bytes(gif.begin(), gif.begin() + 4), (Bytes{255, 0, 0, 255}));
    EXPECT_EQ(gif.at(7), 0);
}

TYPED_TEST(CodecTest, RefusesCutFilesAndOtherFormats)
{
    for (const Bytes& file : {this->codec.encodePng(flat(255)), this->codec.encodeJpeg(flat(255), 90)})
        for (std::size_t size = 0; size < 44; ++size) {
            EXPECT_FALSE(this->codec.decode(ByteView(file).first(size))) << size;
            EXPECT_FALSE(this->decodedToFit(Bytes(file.begin(), file.begin() + size))) << size;
        }
    EXPECT_FALSE(this->codec.decode(toBytes("P6 1 1 255 abc")));
    EXPECT_FALSE(this->decodedToFit(toBytes("P6 1 1 255 abc")));
}

TYPED_TEST(CodecTest, DecodesToFitAsStoredByTheLeastWholeFactor)
{
    // 1500 is reduced by 3 and 4097 by 3, so a square cut by the edge still makes a pixel.
    const std::tuple<Bytes, int, int, int> cases[] = {
        {this->codec.encodePng(quartered(40, 30)), 100, 40, 30},
        {this->codec.encodePng(quartered(1500, 10)), 500, 500, 4},
        {toBytes(GIF), 1, 1, 1},
        {quarteredJpeg(4097, 2000, 6), 2048, 1366, 667},
    };
    for (const auto& [file, maxSide, width, height] : cases) {
        const Pixels pixels = this->decodedToFit(file, maxSide).value();
        EXPECT_EQ(pixels.width, width);
        EXPECT_EQ(pixels.height, height);
        ASSERT_EQ(pixels.rgba.size(), std::size_t(width) * height * 4);
        if (width > 1) {
            EXPECT_EQ(quartersOf(pixels), CARD) << width;
        }
    }
}

TYPED_TEST(CodecTest, DecodesLaterBetweenFrames)
{
    std::vector<std::optional<Pixels>> answers;
    const auto note = [&](std::optional<Pixels> pixels) { answers.push_back(std::move(pixels)); };
    const PendingPtr good = this->codec.decodeLater(this->codec.encodePng(flat(77)), note);
    const PendingPtr corrupt = this->codec.decodeLater(toBytes("P6 1 1 255 abc"), note);
    PendingPtr dropped = this->codec.decodeLater(this->codec.encodePng(flat(255)), note);
    dropped.reset();
    EXPECT_TRUE(answers.empty());

    const int turns = this->turnsUntil([&] { return answers.size() == 2; });
    if constexpr (std::is_same_v<TypeParam, StbCodec>) {
        EXPECT_EQ(turns, 1);
    }
    // The dropped decode answers nothing.
    for (int turn = 0; turn < 3; ++turn)
        this->jobs.run();
    ASSERT_EQ(answers.size(), 2);
    const auto decoded = std::ranges::find_if(answers, [](const auto& answer) { return answer.has_value(); });
    ASSERT_NE(decoded, answers.end());
    EXPECT_EQ((*decoded)->rgba, flat(77).rgba);
}

TEST(FitDecodeTest, DecodesAPhonesLargestPhotosAtAReducedSize)
{
    Decoding<SdlCodec> test;
    // Made before the peak is taken: a file of flat quarters takes little room however large it is.
    const std::pair<Bytes, Pixels> cases[] = {
        {quarteredJpeg(12000, 9000), {2000, 1500, {}}},
        {quarteredJpeg(16384, 12288), {2048, 1536, {}}},
        {quarteredJpeg(30000, 3000), {2000, 200, {}}},
    };
    const long before = peakMebibytes();
    for (const auto& [file, expected] : cases) {
        const Pixels pixels = test.decodedToFit(file).value();
        EXPECT_EQ(pixels.width, expected.width);
        EXPECT_EQ(pixels.height, expected.height);
        EXPECT_EQ(quartersOf(pixels), CARD) << expected.width;
    }
    // Whole, the largest would have taken 600 MiB at the least.
    EXPECT_LT(peakMebibytes() - before, 100);
}

TEST(FitDecodeTest, GivesJpegsAsStoredWhateverTheirOrientation)
{
    Decoding<SdlCodec> test;
    for (std::uint8_t orientation = 0; orientation <= 8; ++orientation)
        EXPECT_EQ(quartersOf(test.decodedToFit(quarteredJpeg(4300, 2100, orientation)).value()), CARD) << orientation;
}

TEST(FitDecodeTest, LeavesPicturesThatDecodedWholeAsTheyWere)
{
    // A photo of the size and shape that `decode` takes: smooth gradients and sharp edges.
    Pixels photo{6000, 4000, Bytes(6000 * 4000 * 4)};
    for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x) {
            std::uint8_t* pixel = &photo.rgba[(std::size_t(y) * photo.width + x) * 4];
            pixel[0] = std::uint8_t(x / 24), pixel[1] = std::uint8_t(y / 16);
            pixel[2] = std::uint8_t((x / 300 + y / 300) % 2 * 200), pixel[3] = 255;
        }
    Decoding<SdlCodec> test;
    const Bytes file = test.codec.encodeJpeg(photo, 95);
    const Pixels before = reducedToFit(test.codec.decode(file).value(), 2048), now = test.decodedToFit(file).value();
    ASSERT_EQ(now.width, before.width);
    ASSERT_EQ(now.height, before.height);
    double total = 0;
    for (std::size_t i = 0; i < now.rgba.size(); ++i)
        total += std::abs(now.rgba[i] - before.rgba[i]);
    EXPECT_LT(total / now.rgba.size(), 1.0);
}

TEST(FitDecodeTest, RefusesHostileJpegs)
{
    Decoding<SdlCodec> test;
    const Bytes whole = quarteredJpeg(640, 480);
    const std::size_t frame = asText(whole).find("\xFF\xC0"), scan = asText(whole).find("\xFF\xDA");

    Bytes giant = whole; // 65535 × 65535
    giant[frame + 5] = giant[frame + 6] = giant[frame + 7] = giant[frame + 8] = 0xFF;
    Bytes tooMany = whole; // 16384 × 12289, just above the limit
    tooMany[frame + 5] = 0x30, tooMany[frame + 6] = 0x01, tooMany[frame + 7] = 0x40, tooMany[frame + 8] = 0x00;
    Bytes scrambled = whole;
    std::fill(scrambled.begin() + static_cast<std::ptrdiff_t>(scan) + 2,
              scrambled.begin() + static_cast<std::ptrdiff_t>(scan) + 12, 0xFF);
    for (const Bytes& file :
         {giant, tooMany, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(scan) + 200),
          Bytes(whole.begin(), whole.end() - 2 - static_cast<std::ptrdiff_t>(whole.size() - scan) / 2), scrambled})
        EXPECT_FALSE(test.decodedToFit(file)) << file.size();
    EXPECT_TRUE(test.decodedToFit(whole));
}

TEST(FitDecodeTest, DecodesProgressiveJpegsWithinWhatThePageMayTake)
{
    Decoding<SdlCodec> test;
    // A file of several scans keeps all of its coefficients while it is read, whatever the scale. A photo's colour
    // has half the resolution of its light, so 48 megapixels take some 140 MB; this file's header claims 1.1 GiB.
    Bytes claim = quarteredJpeg(64, 64, 0, [](jpeg_compress_struct& jpeg) {
        jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
        jpeg_simple_progression(&jpeg);
    });
    const std::size_t frame = asText(claim).find("\xFF\xC2");
    claim[frame + 5] = 0x30, claim[frame + 6] = 0x00, claim[frame + 7] = 0x40, claim[frame + 8] = 0x00;
    const Bytes photo =
        quarteredJpeg(8000, 6000, 0, [](jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); });

    const long before = peakMebibytes();
    EXPECT_FALSE(test.decodedToFit(claim)) << claim.size();
    EXPECT_LT(peakMebibytes() - before, 64) << "refused only once its coefficients had room";
    const Pixels pixels = test.decodedToFit(photo).value();
    EXPECT_EQ(pixels.width, 2000);
    EXPECT_EQ(pixels.height, 1500);
    EXPECT_EQ(quartersOf(pixels), CARD);
}

/// A grey JPEG of `scans` scans: the first of them that a file of one component can hold, each coefficient sent a bit
/// at a time.
Bytes scannedJpeg(int scans)
{
    constexpr int LOWEST = 10, COEFFICIENTS = 64;
    std::vector<jpeg_scan_info> script;
    for (int coefficient = 0; coefficient < COEFFICIENTS; ++coefficient) {
        script.push_back({1, {0}, coefficient, coefficient, 0, LOWEST});
        for (int bit = LOWEST - 1; bit >= 0; --bit)
            script.push_back({1, {0}, coefficient, coefficient, bit + 1, bit});
    }
    script.resize(static_cast<std::size_t>(scans));
    const Bytes grey(64, 128);
    return compressed(
        64, 64, 1, JCS_GRAYSCALE,
        [&](jpeg_compress_struct& jpeg) {
            jpeg.scan_info = script.data();
            jpeg.num_scans = scans;
        },
        [&](JDIMENSION) { return grey.data(); });
}

TEST(FitDecodeTest, GivesUpPastABoundedNumberOfScans)
{
    Decoding<SdlCodec> test;
    EXPECT_TRUE(test.decodedToFit(scannedJpeg(MAX_JPEG_SCANS)));
    EXPECT_FALSE(test.decodedToFit(scannedJpeg(MAX_JPEG_SCANS + 1)));
}

/// Red, black, blue and yellow quarters in ink, inverted as common tools store it: the black by its own ink alone.
Bytes inkedJpeg(J_COLOR_SPACE space)
{
    constexpr int SIDE = 640;
    constexpr std::array<std::array<JSAMPLE, 4>, 4> INKS{
        {{255, 0, 0, 255}, {255, 255, 255, 0}, {0, 0, 255, 255}, {255, 255, 0, 255}}};
    Bytes halves;
    for (int quarter = 0; quarter < 4; quarter += 2)
        for (int x = 0; x < SIDE; ++x)
            halves.insert(halves.end(), INKS[quarter + x * 2 / SIDE].begin(), INKS[quarter + x * 2 / SIDE].end());
    return compressed(
        SIDE, SIDE, 4, JCS_CMYK, [=](jpeg_compress_struct& jpeg) { jpeg_set_colorspace(&jpeg, space); },
        [&](JDIMENSION y) { return &halves[y * 2 / SIDE * SIDE * 4]; });
}

TEST(FitDecodeTest, DecodesInkToLight)
{
    Decoding<SdlCodec> test;
    for (const J_COLOR_SPACE space : {JCS_CMYK, JCS_YCCK})
        for (const int maxSide : {2048, 160}) {
            const Pixels pixels = test.decodedToFit(inkedJpeg(space), maxSide).value();
            EXPECT_EQ(pixels.width, std::min(640, maxSide));
            EXPECT_EQ(quartersOf(pixels), (Quarters{0xFF0000, 0x000000, 0x0000FF, 0xFFFF00})) << space << maxSide;
        }
}

/// A JPEG with `between` after its JFIF segment, and then an Exif segment whose length field says `length`.
Bytes withExifAfter(std::string_view between, std::size_t length)
{
    Bytes file = quarteredJpeg(64, 64);
    const Bytes exif = exifWith(6);
    Bytes inserted = toBytes(between);
    inserted.insert(inserted.end(), {0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length)});
    inserted.insert(inserted.end(), exif.begin(), exif.end());
    const auto afterJfif = file.begin() + 4 + (file[4] << 8 | file[5]);
    file.insert(afterJfif, inserted.begin(), inserted.end());
    return file;
}

TEST(PartsWithoutExifTest, LeaveOutExifSegmentsPastStrayBytesAndStopAtImpossibleLengths)
{
    Decoding<SdlCodec> test;
    const std::size_t whole = exifWith(6).size() + 2;
    const std::tuple<std::string_view, std::size_t, bool> cases[] = {
        {"", whole, true}, {"\x12\x34"sv, whole, true}, {"\xFF\x00"sv, whole, true}, {"", 0, false}, {"", 1, false}};
    for (const auto& [between, length, cut] : cases) {
        const Bytes file = withExifAfter(between, length);
        const std::vector<std::size_t> parts = partsWithoutExif(file, PictureFormat::Jpeg);
        ASSERT_EQ(parts.size(), cut ? 4 : 2) << between.size() << ' ' << length;
        EXPECT_EQ(parts.back(), file.size());
        if (!cut)
            continue;
        Bytes rest(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(parts[1]));
        rest.insert(rest.end(), file.begin() + static_cast<std::ptrdiff_t>(parts[2]), file.end());
        EXPECT_EQ(asText(rest).find("Exif"), std::string_view::npos);
        EXPECT_EQ(quartersOf(test.decodedToFit(rest).value()), CARD) << between.size();
        EXPECT_EQ(quartersOf(test.decodedToFit(file).value()), CARD) << between.size();
    }
}

TEST(PictureHeaderTest, RefusesEnormousPictures)
{
    Jobs jobs;
    StbCodec codec = scriptedCodec(jobs);
    const Bytes png = codec.encodePng(flat(255)), jpeg = codec.encodeJpeg(flat(255), 90), gif = toBytes(GIF);
    const std::size_t frame = asText(jpeg).find("\xFF\xC0");

    // Each place is the high byte of a width or a height. 0x30 there is fine for one side, but not for both.
    const std::tuple<Bytes, std::size_t, std::size_t> cases[] = {
        {png, 18, 22}, {jpeg, frame + 5, frame + 7}, {gif, 7, 9}, {gif, 33, 35}};
    for (auto [file, first, second] : cases) {
        file[first] = 0x41;
        EXPECT_FALSE(isAcceptablePicture(file)) << first;
        file[first] = 0x30;
        EXPECT_TRUE(isAcceptablePicture(file)) << first;
        file[second] = 0x30;
        EXPECT_FALSE(isAcceptablePicture(file)) << first;
    }
}

} // namespace
} // namespace glimmora
