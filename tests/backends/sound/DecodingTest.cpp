/*
 * Checks reading, surveying and mixing of sounds without a device or a second thread. Files made
 * from a known tone go in whole as MemoryData or piece by piece as DownloadData, catchUp does the
 * decoding work in place, and the frames that come out are compared with the same tone formula.
 * The voice tests go one step further and look at position, peaks and state after mixing.
 */
#include "SoundFiles.h"
#include "backends/native/sound/Survey.h"
#include "backends/native/sound/Voice.h"
#include "runtime/sound/Levels.h"

#include <gmock/gmock.h>

#include <random>

namespace glimmora {
namespace {

using Outcome = DecoderThread::Task::Outcome;

std::shared_ptr<SoundData> inMemory(Bytes file)
{
    return std::make_shared<MemoryData>(std::make_shared<Bytes>(std::move(file)));
}

// Works until the task is no longer Busy, which means that it has finished or has to wait for more
// data. It has to be called again after each append.
void catchUp(DecoderThread::Task& task)
{
    while (task.work() == Outcome::Busy) {
    }
}

Survey::Findings surveyed(Bytes file)
{
    Survey survey(inMemory(std::move(file)));
    catchUp(survey);
    return survey.findings();
}

/// How far the frames stray from the tone, leaving out the ends, where filters ring.
double errorOf(std::span<const Stereo> frames, std::int64_t first, double rightShare)
{
    constexpr std::size_t EDGE = 1500;
    double error = 0;
    // Adding EDGE to n, rather than taking it from the size, keeps the unsigned sum from wrapping
    // for short spans. With 3000 frames or fewer nothing is compared and the error is 0.
    for (std::size_t n = EDGE; n + EDGE < frames.size(); ++n) {
        const double tone = toneAt(static_cast<double>(first + n) / SAMPLE_RATE);
        error = std::max({error, std::abs(frames[n].left - tone), std::abs(frames[n].right - tone * rightShare)});
    }
    return error;
}

TEST(DecodingTest, EveryFormatAndRateGivesTheSameToneWhileItArrivesAndAfterASeek)
{
    const std::tuple<int, int, int> kinds[]{{WAV, 44100, 2}, {WAV, 8000, 1},  {AIFF, 96000, 2},
                                            {MP3, 44100, 2}, {MP3, 22050, 1}, {MP3, 48000, 2}};
    for (const auto& [format, rate, channels] : kinds) {
        SCOPED_TRACE(testing::Message() << std::hex << format << std::dec << " at " << rate);
        const Bytes file = toneFile(format, rate, channels, 1);
        const auto data = std::make_shared<DownloadData>();
        Survey survey(data);
        SampleReader reader(data);
        // Room for two seconds, so that a tone of one second ends by itself and not because the
        // buffer is full.
        std::vector<Stereo> frames(2 * SAMPLE_RATE);
        std::size_t count = 0;
        // An odd piece size cuts through headers and frames: a stereo frame of 16-bit samples has
        // 4 bytes, and 777 / 4 leaves 1.
        for (std::size_t offset = 0, piece = 777; offset < file.size(); offset += piece) {
            data->append(ByteView(file).subspan(offset, std::min(piece, file.size() - offset)));
            catchUp(survey);
            // Each read goes on behind the frames read so far. Coming up short is no end as long
            // as the download is unfinished.
            count += reader.read(std::span(frames).subspan(count));
            ASSERT_FALSE(reader.exhausted());
        }
        EXPECT_GT(count, SAMPLE_RATE * 0.9);
        EXPECT_GT(survey.findings().length, 900);

        data->finish();
        catchUp(survey);
        count += reader.read(std::span(frames).subspan(count));
        EXPECT_TRUE(reader.exhausted());
        EXPECT_EQ(survey.findings().error, "");
        EXPECT_NEAR(survey.findings().length, 1000, 1);
        EXPECT_NEAR(count, SAMPLE_RATE, 10);
        // The second channel was written at half the level, so the right share is 0.5 for stereo.
        // A mono file sounds the same on both sides, with a share of 1.
        EXPECT_LT(errorOf(std::span(frames).first(count), 0, 1.0 / channels), 0.03);

        // The starts lead back from the end, then forward past what was just read, then back
        // again.
        for (const int start : {4410, 35280, 882}) {
            reader.seek(start);
            ASSERT_EQ(reader.read(std::span(frames).first(5000)), 5000U);
            EXPECT_LT(errorOf(std::span(frames).first(5000), start, 1.0 / channels), 0.03) << start;
        }
    }
}

TEST(DecodingTest, CutAndForeignFilesSayWhatIsWrong)
{
    for (const int format : {WAV, AIFF, MP3}) {
        Bytes file = toneFile(format, 44100, 2, 2);
        // Half of a file of two seconds leaves about 1000 ms to be found.
        file.resize(file.size() / 2);
        const Survey::Findings findings = surveyed(file);
        EXPECT_EQ(findings.error, "the file is cut short");
        EXPECT_NEAR(findings.length, 1000, 200);
    }
    for (const std::string& text : {std::string(), std::string("RIFF....WAVEfmt "), std::string(100'000, '\xFF')}) {
        const Survey::Findings findings = surveyed(toBytes(text));
        EXPECT_EQ(findings.load, Sound::Load::Failed);
        EXPECT_EQ(findings.length, 0);
    }
    const Survey::Findings song = surveyed(foreignSong());
    EXPECT_EQ(song.load, Sound::Load::Complete);
    EXPECT_NEAR(song.length, 290'600, 100);
}

TEST(DecodingTest, DamagedFilesComeToAnEndWithinBounds)
{
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_FLOAT, AIFF, MP3}) {
        const Bytes sound = toneFile(format, 44100, 2, 0.1);
        for (int round = 0; round < 100; ++round) {
            Bytes file = sound;
            // Two of the forty changes fall within the first 80 bytes, where the headers begin,
            // and the others anywhere.
            for (int damage = 0; damage < 40; ++damage)
                file[random() % (damage < 2 ? 80 : file.size())] = static_cast<std::uint8_t>(random());
            // A damaged file may load or fail, as long as the survey comes to a verdict.
            EXPECT_NE(surveyed(file).load, Sound::Load::Running);

            std::vector<Stereo> frames(SAMPLE_RATE / 5);
            SampleReader(inMemory(file)).read(frames);
            // The comparison is false for NaN too, which damaged float samples can give.
            ASSERT_TRUE(std::ranges::all_of(frames, [](Stereo frame) { return std::abs(frame.left) < 2; }));
        }
    }
}

TEST(VoiceTest, LoopsFromItsStartUnderItsTransform)
{
    // Each pass runs from 100 to 300 ms. Of the 250 ms mixed first, 200 finish one pass and 50
    // begin the next, which gives position 150. Volume halves both sides and pan halves the left
    // once more. The second call needs only the remaining 150 ms to reach the end.
    Voice voice(inMemory(toneFile(WAV, 44100, 1, 0.3)), framesIn(100), 2, {.volume = 0.5, .pan = 0.5});
    catchUp(voice);
    std::vector<Stereo> output(framesIn(250));
    voice.mixInto(output);
    EXPECT_NEAR(voice.position(), 150, 0.1);
    EXPECT_NEAR(voice.peaks().left, TONE_LEVEL / 4, 0.001);
    EXPECT_NEAR(voice.peaks().right, TONE_LEVEL / 2, 0.001);
    voice.mixInto(output);
    EXPECT_EQ(voice.state(), SoundChannel::State::Ended);
    EXPECT_NEAR(voice.position(), 300, 0.1);
}

TEST(VoiceTest, WaitsForASlowStreamAndEndsWithADeadOne)
{
    const Bytes file = toneFile(WAV, 44100, 1, 3);
    const auto data = std::make_shared<DownloadData>();
    // A third of the file holds about one second, so two seconds of playing run dry.
    data->append(ByteView(file).first(file.size() / 3));
    Voice voice(data, 0, 0, {});
    const auto playSeconds = [&](int seconds) {
        std::vector<Stereo> output(SAMPLE_RATE / 10);
        for (int block = 0; block < seconds * 10; ++block) {
            catchUp(voice);
            voice.mixInto(output);
        }
    };
    playSeconds(2);
    EXPECT_TRUE(voice.starved());
    data->finish("the connection broke");
    playSeconds(1);
    EXPECT_EQ(voice.state(), SoundChannel::State::Ended);
    EXPECT_NEAR(voice.position(), 1000, 1);
}

} // namespace
} // namespace glimmora
