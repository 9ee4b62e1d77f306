#pragma once

#include "runtime/core/Owner.h"
#include "runtime/gpu/Texture.h"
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
    void setFace(CubeFace face, std::shared_ptr<const Picture> picture);

    /// Uploads the faces first if the GPU does not have them.
    void bind(int unit);

private:
    Faces faces_;
    /// The faces at one size; empty until they are needed.
    Faces fitted_;
    CubeTexture texture_;
};

} // namespace glimmora
