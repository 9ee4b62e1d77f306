#pragma once

#include "runtime/core/Owner.h"
#include "runtime/picture/Picture.h"

namespace glimmora {

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

/// Six pictures round a point, oriented as in OpenGL. They may differ in size: each is stretched to the largest.
class BitmapCubeTexture : public Owner {
public:
    /// In the order of CubeFace.
    using Faces = std::array<std::shared_ptr<const Picture>, 6>;

    explicit BitmapCubeTexture(Faces faces) : faces_(std::move(faces)) {}

    const Faces& faces() const { return faces_; }
    void setFace(CubeFace face, std::shared_ptr<const Picture> picture)
    {
        faces_[static_cast<std::size_t>(face)] = std::move(picture);
    }

private:
    Faces faces_;
};

} // namespace glimmora
