/*
 * Follows particles from field records to vertex streams, from pictures of a face to a field, and
 * through the buffer that hands out finished samplings. Records are packed into a field and
 * sampled with the settings a test has changed, so expected values depend on both the shared
 * settings and the sample data. The buffer's tests also watch who keeps a sampling alive, and the
 * last one stretches a colour stream by its histogram.
 */
#include "engine/particles/FieldFile.h"
#include "engine/particles/Histogram.h"
#include "engine/particles/ParticleFieldBuffer.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/records/SampleData.h"
#include "runtime/gpu/Gpu.h"
#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// White, level with the centre in depth and with neutral normals, so that only the position tells
// records apart.
FieldRecord at(std::uint8_t x, std::uint8_t y)
{
    return {x, y, 127, 127, 127, 255, 255, 255};
}

/// Its centre is (10, 10, 127).
Bytes field(std::vector<FieldRecord> records)
{
    // The spans of 21 and 255 are odd, so the centre also shows that halves are rounded down.
    return writeFieldFrame({{0, 21, 0, 20, 0, 255}, std::move(records)});
}

void expectVertex(glm::vec4 found, std::array<float, 4> expected)
{
    EXPECT_THAT((std::array{found.x, found.y, found.z, found.w}), Pointwise(FloatNear(1e-4f), expected));
}

class SamplingTest : public AppTest {
protected:
    SamplingTest() { data->detailMultiplier = 1, data->moduloSkip = 1; }

    ParticleFieldBufferFrame sample(std::vector<FieldRecord> records)
    {
        return std::move(ParticleFieldSamples(field(std::move(records)), data).frames.at(0));
    }

    /// The x of every particle.
    std::vector<float> columns(std::vector<FieldRecord> records)
    {
        std::vector<float> found;
        const auto frame = sample(std::move(records));
        for (std::size_t vertex = 0; vertex < frame.vertices[0].size(); vertex += 3)
            found.push_back(frame.vertices[0][vertex].x);
        return found;
    }

    GlobalSettings settings;
    std::shared_ptr<SampleData> data = std::make_shared<SampleData>();
};

TEST_F(SamplingTest, ARecordBecomesThreeVerticesInEachStream)
{
    data->particleSize = 2, data->particleRandomVariation = 10, data->normalXYScale = 6;
    settings.particleScale = 3;
    // The first record lies 2 to the right of the centre and 73 deeper; x is doubled to 4 while
    // the depth stays 73. A colour level of 51 becomes 51 / 255 = 0.2.
    const auto frame = sample({{12, 10, 200, 255, 63, 255, 51, 0}, at(9, 10)});
    for (int corner = 0; corner < 3; ++corner) {
        // That is 2 + 3.4 = 5.4, times the scale of 3, so 16.2.
        const float size = (2 + 0.340f * 10) * 3; // X = 4 picks entry 4
        expectVertex(frame.vertices[0][corner], {4, 0, 73, 10.f + corner});
        expectVertex(frame.colors[0][corner], {1, 0.2f, 0, size});
        expectVertex(frame.extras[0][corner], {-6, 3, 0, size});
    }
    // X = -2 picks entry 473, whose sum of powers is 50,160,889,460.
    expectVertex(frame.extras[0][3], {0, 0, 1, (2 + 0.460f * 10) * 3});

    // With this setting the doubled distances 20 and -10 are both multiplied by 0.546875, while
    // the depth of 1 is left as it is.
    settings.particleFieldSamplesPerspectiveFix = true;
    expectVertex(sample({{20, 5, 128}}).vertices[0][0], {10.9375f, -5.46875f, 1, 10});
}

TEST_F(SamplingTest, ParticlesInBetweenBridgeARowAndEscapeTheSkip)
{
    // Columns are twice the distance from the centre, so these records give 0, 2, 10 and 4. At a
    // detail of 2.5 one more particle stands midway between neighbours: 1 between 0 and 2, and 6
    // between 2 and 10. The fourth record is in another row, so nothing leads to it.
    const std::vector records{at(10, 10), at(11, 10), at(15, 10), at(12, 11)};
    const struct {
        std::string_view flavour;
        double detail;
        int skip;
        std::vector<float> columns;
    } cases[]{
        {Flavour::DESKTOP, 1, 2, {0, 2, 10, 4}},
        {Flavour::DESKTOP, 1, 6, {0, 4}},
        {Flavour::DESKTOP, 2.5, 1, {0, 1, 2, 6, 10, 4}},
        {Flavour::DESKTOP, 2, 0, {1, 6}},
        {Flavour::DESKTOP, 0.5, 1, {0, 2, 10, 4}},
        {Flavour::MOBILE, 2, 1, {0, 2, 10, 4}},
        {Flavour::MOBILE, 6, 0, {1, 6}},
    };
    // A skip of 6 keeps the first and the fourth record, and one of 0 drops the records but not
    // the particles in between. On mobile it takes a detail of 6 to get what 2 gives on the
    // desktop.
    for (const auto& row : cases) {
        settings.flavour = row.flavour;
        data->detailMultiplier = row.detail, data->moduloSkip = row.skip;
        EXPECT_EQ(columns(records), row.columns) << row.flavour << ' ' << row.detail << ' ' << row.skip;
    }

    // The colour is blended and makes up for the steps left out; the size is that of the later record.
    data->particleSize = 1, data->particleRandomVariation = 1;
    // The last row's settings still hold, so the first vertex belongs to the particle in between.
    // Blue (0, 0, 1) and white (1, 1, 1) blend to (0.5, 0.5, 1), and a factor of 3 makes that
    // (1.5, 1.5, 3).
    expectVertex(sample({{10, 10, 0, 0, 0, 0, 0, 255}, at(11, 10)}).colors[0][0], {1.5f, 1.5f, 3, 1.03f});
}

TEST_F(SamplingTest, ChunksEndWhereSixteenBitIndicesDo)
{
    const auto counts = [&](std::size_t particles) {
        const auto frame = sample(std::vector(particles, at(1, 1)));
        std::vector<int> found;
        for (int chunk = 0; chunk < frame.totalBuffers(); ++chunk)
            found.push_back(frame.countsParticles(chunk));
        return found;
    };
    // An empty field still has one chunk, with nothing in it.
    EXPECT_THAT(counts(0), ElementsAre(0));
    // Three vertices each make 65,535, and one particle more would need indices beyond sixteen
    // bits.
    EXPECT_THAT(counts(21845), ElementsAre(21845));
    EXPECT_THAT(counts(50000), ElementsAre(21845, 21845, 6310));

    // Two neighbours would now have about a billion particles between them, which has to end in an
    // error.
    data->detailMultiplier = 1e9;
    EXPECT_THROW(sample({at(1, 1), at(2, 1)}), std::runtime_error);
}

TEST_F(SamplingTest, AFaceKeepsTheCellsThatHaveDepthAndFlipsOnlyItsColours)
{
    settings.particleMapScale = 0.5;
    Picture colour(40, 20, 0xFF000000), depth(40, 20, 0xFF000001);
    // A depth of 1 does not count as depth, and without a single cell to keep there is no buffer.
    EXPECT_EQ(ParticleFieldBuffer::fromImages(colour, depth), nullptr);

    depth.copyFrom(Picture(2, 2, 0xFF0000FF), 4, 4);
    depth.copyFrom(Picture(2, 2, 0xFF000065), 2, 4); // in the margin, but it tilts its neighbour
    // At half scale the field has ten rows, and the colours are upside down to the depth: cell row
    // 2 takes its colour from row 9 - 2 = 7, which begins at y = 14.
    colour.copyFrom(Picture(2, 2, 0xFF102030), 4, 14);
    const auto face = ParticleFieldBuffer::fromImages(colour, depth);
    ByteView file = face->dataRaw;
    const FieldFrame frame = readFieldFrame(file);
    EXPECT_EQ(std::pair(frame.bounds.xHigh, frame.bounds.yHigh), std::pair(20, 10));
    ASSERT_EQ(frame.records.size(), 1u);
    const auto [x, y, z, h, v, r, g, b] = frame.records[0];
    // The cells to the left and right have depths of 101 and 1; half the difference, 50, moves the
    // first normal value from 127 to 177. Above and below are alike, so the second stays 127.
    EXPECT_EQ((Bytes{x, y, z, h, v, r, g, b}), (Bytes{2, 2, 0, 177, 127, 0x10, 0x20, 0x30}));
}

TEST_F(SamplingTest, AFaceTooLargeForAFieldIsScaledDownToFit)
{
    const Picture white(1000, 50);
    const auto face = ParticleFieldBuffer::fromImages(white, white);
    ByteView file = face->dataRaw;
    const FieldFrame frame = readFieldFrame(file);
    // A record's x is a single byte, so 256 columns are the most a field can have. The height
    // shrinks by the same share, 50 × 0.256 = 12.8, cut to 12.
    EXPECT_EQ(std::pair(frame.bounds.xHigh, frame.bounds.yHigh), std::pair(256, 12));
    // A margin of two cells on each side leaves 252 by 8.
    EXPECT_EQ(frame.records.size(), 252u * 8);
}

TEST_F(SamplingTest, EqualSettingsShareASamplingAndUnusedOnesAreDroppedWithTheirBuffers)
{
    useGl();
    step();
    const int objectsBefore = gpu().counters.liveObjects;
    auto buffer = std::make_unique<ParticleFieldBuffer>(field({at(1, 1)}));
    // Takes the sampling the buffer already has, or else asks for one and lets a frame pass. The
    // pending handle must live until then, since dropping it would drop the answer.
    const auto sampled = [&](const SampleData& settings) {
        std::shared_ptr<ParticleFieldSamples> samples = buffer->samplesByData(settings);
        const PendingPtr sampling =
            samples ? nullptr : buffer->sample(settings, [&](auto made, auto&&) { samples = std::move(made); });
        if (sampling)
            step();
        return samples;
    };
    auto held = sampled(SampleData());

    std::vector<std::weak_ptr<ParticleFieldSamples>> passing;
    for (data->particleSize = 100; data->particleSize < 130; ++data->particleSize) {
        // Only weak pointers are kept, so of these thirty samplings the buffer alone decides which
        // live on.
        passing.push_back(sampled(*data));
        passing.back().lock()->frames[0].upload();
    }
    // A sampling somebody still holds is found again, however many newer ones have passed.
    EXPECT_EQ(buffer->samplesByData(SampleData()), held);
    // Age 0 is the newest, so the latest ones survive up to the limit.
    for (std::size_t age = 0; age < passing.size(); ++age)
        EXPECT_EQ(passing.rbegin()[age].expired(), age >= ParticleFieldBuffer::MAX_UNUSED_SAMPLINGS) << age;

    EXPECT_GT(gpu().counters.liveObjects, objectsBefore);
    // The held sampling outlives the buffer, but it was never uploaded and so adds nothing to the
    // count.
    buffer.reset();
    EXPECT_EQ(gpu().counters.liveObjects, objectsBefore);
}

TEST_F(SamplingTest, ASamplingOnItsWayIsJoinedAndOneThatFailsIsForgotten)
{
    ParticleFieldBuffer buffer(field({at(1, 1)}));
    std::vector<std::shared_ptr<ParticleFieldSamples>> answers;
    const auto keep = [&](auto samples, auto&&) { answers.push_back(std::move(samples)); };
    const PendingPtr first = buffer.sample(*data, keep), second = buffer.sample(*data, keep);
    PendingPtr dropped = buffer.sample(*data, keep);
    dropped.reset();
    EXPECT_THAT(answers, testing::IsEmpty()) << "nothing comes from inside the call";
    step();
    // Three asked, but the one whose handle was dropped gets no answer.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0] && answers[0] == answers[1]);
    EXPECT_EQ(buffer.samplesByData(*data), answers[0]);

    // Enough bytes for a header, but the block length in it is far more than what follows.
    ParticleFieldBuffer broken(Bytes(20, 0xFF));
    std::string reason;
    const PendingPtr failing = broken.sample(*data, [&](auto samples, const std::string& error) {
        EXPECT_EQ(samples, nullptr);
        reason = error;
    });
    step();
    EXPECT_FALSE(reason.empty());
    // No trace of the failed attempt may pass for a finished sampling.
    EXPECT_EQ(broken.samplesByData(*data), nullptr);
}

TEST(Histogram, StretchesAColourStreamBetweenItsLevels)
{
    // Red runs from 0.2 to 0.6, so 0.4 lands at 0.5. Green has no range to stretch and is left
    // alone, blue fills its range already, and the fourth value is no colour.
    std::vector<glm::vec4> colours{{0.2, 0.4, 0, 7}, {0.4, 0.4, 0.2, 7}, {0.6, 0.4, 1, 7}};
    Histogram histogram;
    for (const glm::vec4& colour : colours) {
        const glm::ivec4 levels(colour * 255.f + 0.5f);
        histogram.addSample(levels.r, levels.g, levels.b);
    }
    histogram.autoAdjust(colours);
    expectVertex(colours[0], {0, 0.4f, 0, 7});
    expectVertex(colours[1], {0.5f, 0.4f, 0.2f, 7});
}

} // namespace
} // namespace glimmora
