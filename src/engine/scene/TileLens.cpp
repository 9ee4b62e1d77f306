/*
 * Works out how a large render is cut into stage-sized tiles, and bends the projection so that one
 * tile fills the stage. The stage's size, the render size and the index are stored by their
 * setters, and recompute derives the rest from them. matrix then applies the derived moves while
 * highRes is on.
 */
#include "engine/scene/TileLens.h"

#include "foundation/diagnostics/Trace.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace glimmora {

namespace {

// A render side of 1000 with tiles of 300 takes 4 tiles. A side of 9000 would take 30, but the
// limit allows 27. A tile longer than the limit still counts as one.
int tilesAlong(int renderSide, int tileSide)
{
    const int wanted = toInt(std::ceil(1.0 * renderSide / tileSide));
    return std::max(1, std::min(wanted, TileLens::MAX_RENDER_SIDE / tileSide));
}

/// The move along x that brings a column of a magnified picture into clip space. A row's is the opposite.
double offsetOf(int column, int columns)
{
    // Three columns get 2, 0 and -2, which bring the thirds of a picture reaching from -3 to 3 to
    // the middle in turn.
    return columns - 1 - 2.0 * column;
}

glm::dmat4 magnified(double scale, double offsetX, double offsetY)
{
    return glm::scale(glm::translate(glm::dmat4(1), {offsetX, offsetY, 0}), {scale, scale, 1});
}

} // namespace

TileLens::TileLens(Stage& stage, double fieldOfView) : PerspectiveLens(fieldOfView)
{
    stage.on(Event::RESIZE, this, [this, &stage] { setTileSize(stage); });
    setTileSize(stage);
}

void TileLens::setTileSize(const Stage& stage)
{
    tileWidth_ = std::max(1, toInt(stage.stageWidth()));
    tileHeight_ = std::max(1, toInt(stage.stageHeight()));
    dtrace("set tile size", tileWidth_, tileHeight_);
    recompute();
}

void TileLens::setRenderSize(int width, int height)
{
    dtrace("set render size", width, height);
    renderWidth_ = width;
    renderHeight_ = height;
    recompute();
}

void TileLens::setIndex(int index)
{
    index_ = index;
    highRes = true;
    recompute();
}

Point TileLens::getDstPoint() const
{
    return {1.0 * indexX_ * tileWidth_, 1.0 * indexY_ * tileHeight_};
}

void TileLens::setSuperScale(double scale)
{
    superScale_ = std::max(1, toInt(roundHalfUp(scale)));
}

void TileLens::recompute()
{
    // The counts come first, since the render size is corrected to them and index_ is split by
    // them. With 4 columns, index 5 is column 1 of row 1.
    numTilesX_ = tilesAlong(renderWidth_, tileWidth_);
    numTilesY_ = tilesAlong(renderHeight_, tileHeight_);
    renderWidth_ = numTilesX_ * tileWidth_;
    renderHeight_ = numTilesY_ * tileHeight_;

    indexX_ = index_ % numTilesX_;
    indexY_ = index_ / numTilesX_;
    offsetX_ = offsetOf(indexX_, numTilesX_);
    offsetY_ = -offsetOf(indexY_, numTilesY_);

    const int superIndexX = superIndex_ % superScale_, superIndexY = superIndex_ / superScale_;
    superOffsetX = offsetOf(superIndexX, superScale_);
    superOffsetY = -offsetOf(superIndexY, superScale_);
}

glm::dmat4 TileLens::matrix() const
{
    // The product works from right to left: the super tile is cut out of the plain picture, and
    // the tile out of the super tile.
    const glm::dmat4 plain = PerspectiveLens::matrix();
    if (!highRes)
        return plain;
    // The number of rows scales both axes, so that pixels stay square.
    return magnified(numTilesY_, offsetX_, offsetY_) * magnified(superScale_, superOffsetX, superOffsetY) * plain;
}

} // namespace glimmora
