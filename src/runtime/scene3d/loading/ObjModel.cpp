#include "runtime/scene3d/loading/ObjModel.h"

#include "runtime/scene3d/loading/SurfaceFrames.h"

#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

namespace glimmora {
namespace {

/// Entry `index` of a list that holds `N` numbers for each.
template <int N>
glm::vec<N, float> entry(const std::vector<float>& numbers, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= numbers.size() / N)
        throw std::runtime_error("a face names a vertex that does not exist");
    glm::vec<N, float> value;
    for (int i = 0; i < N; ++i) {
        value[i] = numbers[static_cast<std::size_t>(index) * N + i];
        if (!std::isfinite(value[i]))
            throw std::runtime_error("a coordinate is not a number");
    }
    return value;
}

/// Gathers corners into a geometry, giving those that are alike one vertex.
class GeometryBuilder {
public:
    void add(const tinyobj::attrib_t& lists, const tinyobj::index_t& corner)
    {
        const auto [known, isNew] =
            vertices_.try_emplace({corner.vertex_index, corner.normal_index, corner.texcoord_index},
                                  static_cast<std::uint32_t>(geometry.vertices.size()));
        geometry.indices.push_back(known->second);
        if (!isNew)
            return;
        constexpr int ABSENT = -1;
        const auto normal = corner.normal_index == ABSENT ? glm::vec3(0) : entry<3>(lists.normals, corner.normal_index);
        const auto uv =
            corner.texcoord_index == ABSENT ? glm::vec2(0) : entry<2>(lists.texcoords, corner.texcoord_index);
        geometry.vertices.push_back({entry<3>(lists.vertices, corner.vertex_index), normal, {uv.x, 1 - uv.y}, {}});
    }

    MeshGeometry geometry;

private:
    using Corner = std::array<int, 3>;

    struct ByPosition {
        std::size_t operator()(const Corner& corner) const { return static_cast<std::size_t>(corner[0]); }
    };

    std::unordered_map<Corner, std::uint32_t, ByPosition> vertices_;
};

ObjPart makePart(const std::string& name, MeshGeometry geometry, const tinyobj::material_t* source)
{
    completeSurfaceFrames(geometry);
    ObjPart part{make<Mesh>(std::move(geometry), make<TextureMaterial>()), source ? source->diffuse_texname : ""};
    part.mesh->name = name;
    if (source)
        part.mesh->material->albedo = {source->diffuse[0], source->diffuse[1], source->diffuse[2]};
    return part;
}

/// Only the statements that make faces and name parts and their materials. The parser takes the numbers of some of the
/// others, such as skin weights and tags, without a check, and nothing here uses them.
std::string facesAndParts(std::string_view obj)
{
    constexpr std::array<std::string_view, 9> KEPT{"v", "vt", "vn", "f", "g", "o", "s", "usemtl", "mtllib"};
    constexpr std::string_view BLANKS = " \t", LINE_ENDS = "\r\n";
    std::string kept;
    kept.reserve(obj.size());
    while (!obj.empty()) {
        const std::string_view line = obj.substr(0, obj.find_first_of(LINE_ENDS));
        obj.remove_prefix(std::min(line.size() + 1, obj.size()));
        const std::string_view statement = line.substr(std::min(line.find_first_not_of(BLANKS), line.size()));
        if (std::find(KEPT.begin(), KEPT.end(), statement.substr(0, statement.find_first_of(BLANKS))) != KEPT.end())
            (kept += line) += '\n';
    }
    return kept;
}

} // namespace

std::string materialLibraryOf(std::string_view obj)
{
    constexpr std::string_view KEYWORD = "mtllib ", BLANKS = " \t\r";
    for (auto at = obj.find(KEYWORD); at != obj.npos; at = obj.find(KEYWORD, at + 1)) {
        if (at > 0 && obj[at - 1] != '\n')
            continue;
        std::string_view name = obj.substr(at + KEYWORD.size());
        name = name.substr(0, name.find('\n'));
        name = name.substr(0, name.find_last_not_of(BLANKS) + 1);
        return std::string(name.substr(std::min(name.find_first_not_of(BLANKS), name.size())));
    }
    return {};
}

std::vector<ObjPart> parseObj(const std::string& obj, const std::string& mtl)
{
    tinyobj::ObjReaderConfig config;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(facesAndParts(obj), mtl, config))
        throw std::runtime_error(reader.Error());

    const auto& materials = reader.GetMaterials();
    std::vector<ObjPart> parts;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        std::map<int, GeometryBuilder> byMaterial;
        for (std::size_t corner = 0; corner < shape.mesh.indices.size() / 3 * 3; ++corner)
            byMaterial[shape.mesh.material_ids.at(corner / 3)].add(reader.GetAttrib(), shape.mesh.indices[corner]);
        for (auto& [material, builder] : byMaterial)
            parts.push_back(
                makePart(shape.name, std::move(builder.geometry), material < 0 ? nullptr : &materials.at(material)));
    }
    if (parts.empty())
        throw std::runtime_error("it has no faces");
    return parts;
}

} // namespace glimmora
