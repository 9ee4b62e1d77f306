#include "capture/alignment/FaceTextures.h"

#include "engine/shell/FaceDepthPicture.h"
#include "foundation/config/GlobalSettings.h"
#include "foundation/diagnostics/Histograph.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace glimmora {
namespace {

constexpr double SCALE = 0.5;
constexpr int TOP_LEVEL = 255;
/// The share of the pixels that lies below a channel's low level, and above its high one.
constexpr double OUTLIER_SHARE = 0.05;
constexpr int GRAPH_HEIGHT = 100;
constexpr std::size_t MATRIX_COLUMNS = 5;

/// Drawn with these, the depth map blacks out all but the face, and shades the face's edges.
constexpr DrawOptions CUT_OUT{.colorTransform = {.multiplier = {50, 50, 50, 1}}, .multiply = true};
constexpr DrawOptions SHADE{.colorTransform = {.multiplier = {3, 3, 3, 1}, .offset = {-40, -40, -40, 0}},
                            .multiply = true};

/// The level at which the counts, taken from `start` in steps of `step`, add up to the threshold; 0 if they never do.
int levelReaching(const Picture::Histogram& counts, double threshold, int start, int step)
{
    for (int level = start; level >= 0 && level <= TOP_LEVEL; level += step) {
        threshold -= counts[level];
        if (threshold <= 0)
            return level;
    }
    return 0;
}

int getHistogramLowFromChannel(const Picture::Histogram& counts, double threshold, const FaceRecipe& recipe)
{
    return levelReaching(counts, threshold, recipe.countsExtremes ? 0 : 1, 1);
}

int getHistogramHighFromChannel(const Picture::Histogram& counts, double threshold, const FaceRecipe& recipe)
{
    return levelReaching(counts, threshold, recipe.countsExtremes ? TOP_LEVEL : TOP_LEVEL - 1, -1);
}

/// The low levels are those of the whole picture and the high ones those of the face, so that a bright background
/// does not leave the face dark.
ColorMatrix autoLevels(const Picture& colour, const Picture& depth, const FaceRecipe& recipe)
{
    Picture faceAlone = colour;
    faceAlone.draw(depth, {}, CUT_OUT);
    const double threshold = OUTLIER_SHARE * colour.height() * colour.width();

    ColorMatrix levels;
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const int low = getHistogramLowFromChannel(colour.histogram(channel), threshold, recipe);
        const int high = getHistogramHighFromChannel(faceAlone.histogram(channel), threshold, recipe);
        if (high <= low)
            continue; // there is no range to spread
        const auto index = static_cast<std::size_t>(channel);
        const std::size_t row = index * MATRIX_COLUMNS;
        levels.values[row + index] = static_cast<double>(TOP_LEVEL) / (high - low);
        levels.values[row + MATRIX_COLUMNS - 1] = -low;
    }
    return levels;
}

void showOnStage(std::shared_ptr<const Picture> picture, int row)
{
    Stage::singleton->add<Bitmap>(std::move(picture))->setY(row * GRAPH_HEIGHT);
}

} // namespace

FaceTextures makeFaceTextures(const Picture& face, const FaceRecipe& recipe)
{
    const int width = toInt(face.height() * SCALE), height = toInt(face.width() * SCALE);
    const auto colour = std::make_shared<Picture>(width, height);
    colour->draw(face, Matrix{}.scaled(SCALE).rotated(PI / 2).translated(width, 0));
    const auto depth = faceDepthPicture(width, height);

    const auto showGraph = [&](int row) {
        if (recipe.showsDiagnostics && globalSettings().showHistogram)
            showOnStage(std::make_shared<Histograph>(*colour, GRAPH_HEIGHT, true), row);
    };
    showGraph(0);
    colour->apply(autoLevels(*colour, *depth, recipe));
    if (recipe.darkensByDepth)
        colour->draw(*depth, {}, SHADE);
    showGraph(1);
    if (recipe.showsDiagnostics && globalSettings().showDebugHistogrammedImage)
        showOnStage(colour, 2);

    return {depth, colour};
}

} // namespace glimmora
