/*
 * Builds the model and its material library as two strings in a single pass over the parts, then
 * writes both files. Each part becomes a group and a material of the same name, so names must be
 * unique within the list. Faces refer to vertices by their place in the whole file, which ties the
 * parts to the order they are written in.
 */
#include "headphones/export/ObjFile.h"

#include "common/Colour.h"
#include "common/Files.h"

#include <fmt/format.h>

namespace glimmora::tools {

void writeObj(const std::filesystem::path& path, const std::vector<Part>& parts)
{
    const auto libraryPath = std::filesystem::path(path).replace_extension(".mtl");
    std::string library;
    std::string model = fmt::format("mtllib {}\n", libraryPath.filename().string());
    // OBJ counts from 1 and never restarts at a group: after a part of 10 vertices the next begins
    // at 11.
    int first = 1;
    for (const auto& [name, colour, mesh] : parts) {
        const glm::vec3 albedo = rgb(colour);
        library += fmt::format("newmtl {}\nKd {:.3f} {:.3f} {:.3f}\n\n", name, albedo.r, albedo.g, albedo.b);

        model += fmt::format("g {0}\nusemtl {0}\n", name);
        for (const Vertex& v : mesh.vertices)
            model += fmt::format("v {:.2f} {:.2f} {:.2f}\n", v.position.x, v.position.y, v.position.z);
        for (const Vertex& v : mesh.vertices)
            model += fmt::format("vt {:.3f} {:.3f}\n", v.uv.x, v.uv.y);
        for (const Vertex& v : mesh.vertices)
            model += fmt::format("vn {:.2f} {:.2f} {:.2f}\n", v.normal.x, v.normal.y, v.normal.z);
        for (const auto& [a, b, c] : mesh.triangles)
            model += fmt::format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", first + a, first + b, first + c);
        first += static_cast<int>(mesh.vertices.size());
    }
    writeFile(libraryPath, library);
    writeFile(path, model);
}

} // namespace glimmora::tools
