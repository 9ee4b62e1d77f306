/*
 * Keeps six pictures as given and a second set of one size for the GPU. bind makes that set when
 * its first entry is empty, and setFace empties it so that the next bind stretches afresh.
 */
#include "runtime/scene3d/shading/BitmapCubeTexture.h"

namespace glimmora {
namespace {

BitmapCubeTexture::Faces stretchedToLargest(BitmapCubeTexture::Faces faces)
{
    int side = 1;
    for (const auto& face : faces)
        side = std::max({side, face->width(), face->height()});
    for (auto& face : faces) {
        if (face->width() == side && face->height() == side)
            continue;
        auto stretched = std::make_shared<Picture>(side, side);
        // With a largest side of 512, a face of 256 by 128 is scaled by 2 across and 4 down.
        stretched->draw(*face, Matrix{}.scaled(side / face->rect().width, side / face->rect().height));
        face = std::move(stretched);
    }
    return faces;
}

} // namespace

void BitmapCubeTexture::setFace(CubeFace face, std::shared_ptr<const Picture> picture)
{
    faces_[static_cast<std::size_t>(face)] = std::move(picture);
    fitted_ = {};
}

void BitmapCubeTexture::bind(int unit)
{
    if (!fitted_.front())
        fitted_ = stretchedToLargest(faces_);
    CubeTexture::Faces pictures;
    std::transform(fitted_.begin(), fitted_.end(), pictures.begin(), [](const auto& face) { return face.get(); });
    texture_.update(pictures);
    texture_.bind(unit);
}

} // namespace glimmora
