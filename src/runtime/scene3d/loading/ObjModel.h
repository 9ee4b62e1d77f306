#pragma once

#include "runtime/scene3d/shading/Mesh.h"

namespace glimmora {

struct ObjPart {
    /// Named after its group.
    std::shared_ptr<Mesh> mesh;
    /// The file of its material's colour texture, or empty.
    std::string textureFile;
};

/// The material file that an OBJ text names, or empty.
std::string materialLibraryOf(std::string_view obj);

/// One part for each material of each group, with coordinates as they stand in the file. Throws for a broken model.
std::vector<ObjPart> parseObj(const std::string& obj, const std::string& mtl);

} // namespace glimmora
