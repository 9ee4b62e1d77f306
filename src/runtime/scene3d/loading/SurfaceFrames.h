#pragma once

#include "runtime/scene3d/shading/Mesh.h"

namespace glimmora {

/// Makes a geometry fit to be shaded: gives a normal to each vertex whose own is zero, winds the triangles to agree
/// with the normals, and works out the tangents from the texture coordinates.
void completeSurfaceFrames(MeshGeometry& geometry);

} // namespace glimmora
