#include "backends/common/StbCodec.h"
#include "backends/common/WorkApart.h"
#include "backends/native/SdlCodec.h"
#include "runtime/picture/PictureHeader.h"

#include <gtest/gtest.h>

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

template <class Codec>
struct CodecTest : testing::Test {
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
        for (std::size_t size = 0; size < 44; ++size)
            EXPECT_FALSE(this->codec.decode(ByteView(file).first(size))) << size;
    EXPECT_FALSE(this->codec.decode(toBytes("P6 1 1 255 abc")));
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
    // The dropped decode has ended by now, and answers nothing.
    for (int turn = 0; turn < 3; ++turn)
        this->jobs.run();
    ASSERT_EQ(answers.size(), 2);
    const auto decoded = std::ranges::find_if(answers, [](const auto& answer) { return answer.has_value(); });
    ASSERT_NE(decoded, answers.end());
    EXPECT_EQ((*decoded)->rgba, flat(77).rgba);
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
