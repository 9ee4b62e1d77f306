#pragma once

#include "runtime/display/Stage.h"
#include "runtime/scene3d/graph/PerspectiveLens.h"

namespace glimmora {

/// A lens that can split a picture larger than the stage into stage-sized tiles, numbered row by row from the top left.
/// A picture too large even for that is first split into super tiles, each of the render size.
class TileLens : public PerspectiveLens {
public:
    /// The longest side of a render, in pixels.
    static constexpr int MAX_RENDER_SIDE = 8192;

    explicit TileLens(Stage& stage, double fieldOfView = 60);

    /// Whether the projection is that of the current tile, and not the plain one.
    bool highRes = false;
    /// The current super tile's move in clip space, until the tiling next changes.
    double superOffsetX = 0, superOffsetY = 0;

    /// Rounded up to whole tiles, or down where it would pass MAX_RENDER_SIDE.
    void setRenderSize(int width, int height);
    int renderWidth() const { return renderWidth_; }
    int renderHeight() const { return renderHeight_; }
    int tileWidth() const { return tileWidth_; }
    int tileHeight() const { return tileHeight_; }
    int numTilesX() const { return numTilesX_; }
    int numTilesY() const { return numTilesY_; }
    int numTiles() const { return numTilesX_ * numTilesY_; }

    /// Makes a tile current, and turns highRes on.
    void setIndex(int index);
    /// Where the current tile's corner lies in the render.
    Point getDstPoint() const;

    /// Super tiles to a side: rounded, and at least 1. Both of these take effect with the next setIndex.
    void setSuperScale(double scale);
    void setSuperIndex(int index) { superIndex_ = index; }
    int superScale() const { return superScale_; }
    int numSuperTiles() const { return toInt(1.0 * superScale_ * superScale_); }

    glm::dmat4 matrix() const override;

private:
    void setTileSize(const Stage& stage);
    void recompute();

    int tileWidth_ = 1, tileHeight_ = 1;
    int renderWidth_ = 0, renderHeight_ = 0;
    int numTilesX_ = 1, numTilesY_ = 1;
    int index_ = 0, indexX_ = 0, indexY_ = 0;
    double offsetX_ = 0, offsetY_ = 0;
    int superScale_ = 1, superIndex_ = 0;
};

} // namespace glimmora
