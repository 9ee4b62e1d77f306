#include "Benchmarks.h"
#include "Figures.h"
#include "Visit.h"
#include "engine/assets/Images.h"
#include "foundation/config/Lifestyle.h"

#include <fmt/format.h>

namespace glimmora {
namespace {

/// Pixels do not matter here, and there are thousands of frames to draw.
constexpr double DENSITY = 0.1;
/// Megabytes. The driver's own caches come and go by about this much.
constexpr double LEVEL = 1;

struct Holdings {
    double heap;
    int gpuObjects;
};

/// Once every fade has ended and the compositor has let go of its spare sheets.
Holdings holdingsAtRest(Visit& visit)
{
    visit.leave();
    visit.hurry(80);
    visit.forgetNotes();
    return {heapInUse(), gpu().counters.liveObjects};
}

/// Does a round twice, to fill the caches, and then tells what many more rounds add.
template <class Round>
void printGrowth(Visit& visit, std::string_view what, int rounds, Round round)
{
    round();
    round();
    const Holdings before = holdingsAtRest(visit);
    for (int done = 0; done < rounds; ++done)
        round();
    const Holdings after = holdingsAtRest(visit);
    printFigure({fmt::format("{}: memory", what), after.heap - before.heap, "MB", LEVEL,
                 fmt::format("from {:.1f} MB", before.heap)});
    printFigure({fmt::format("{}: GL objects", what), static_cast<double>(after.gpuObjects - before.gpuObjects), "", 0,
                 fmt::format("from {}", before.gpuObjects)});
}

Bytes portrait()
{
    return *Images::highResPhotoData().content();
}

} // namespace

void measureLongUse()
{
    printHeading("Growth in long use");
    Visit visit(DENSITY);
    printGrowth(visit, "1,000 lifestyle changes", 1000 / LIFESTYLE_COUNT, [&] {
        for (int change = 1; change <= LIFESTYLE_COUNT; ++change) {
            visit.pick(change % LIFESTYLE_COUNT);
            visit.hurry(2);
        }
    });
    printGrowth(visit, "100 faces", 100, [&] {
        visit.makeFace(portrait());
        visit.dropFace();
    });
}

void measureLargePhoto()
{
    constexpr int WIDTH = 6000, HEIGHT = 4000, QUALITY = 85;
    printHeading("A face from a photo of 24 megapixels, against one from a small photo");
    Visit visit(DENSITY);
    const auto enlarged = [&] {
        const Picture& small = *Images::highResPhotoData().picture();
        Picture large(WIDTH, HEIGHT, Picture::OPAQUE);
        large.draw(small, Matrix{}.scaled(1.0 * WIDTH / small.width(), 1.0 * HEIGHT / small.height()));
        return visit.machine.codec().encodeJpeg(large.pixels(), QUALITY);
    };
    visit.makeFace(portrait());
    const double before = holdingsAtRest(visit).heap;
    visit.dropFace();
    visit.makeFace(enlarged());
    printFigure({"memory kept while it is on show",
                 holdingsAtRest(visit).heap - before,
                 "MB",
                 {},
                 fmt::format("its pixels took {} MB", WIDTH * HEIGHT * 4 / 1'000'000)});
}

} // namespace glimmora
