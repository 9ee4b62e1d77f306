#include "runtime/scene3d/loading/ObjModel.h"

#include "runtime/scene3d/loading/SurfaceFrames.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace glimmora {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr int ABSENT = -1;

/// The words of one line of an OBJ or MTL text.
class Statement {
public:
    explicit Statement(std::string_view line) : rest_(line) {}

    /// The next word, or empty at the end.
    std::string_view word()
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(BLANKS), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(BLANKS));
        rest_.remove_prefix(word.size());
        return word;
    }

    /// All that is left, without the blanks round it.
    std::string_view rest() const
    {
        const std::string_view rest = rest_.substr(std::min(rest_.find_first_not_of(BLANKS), rest_.size()));
        return rest.substr(0, rest.find_last_not_of(BLANKS) + 1);
    }

    float number()
    {
        const std::string_view text = word();
        float value = 0;
        const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw std::runtime_error("a coordinate is not a number");
        return value;
    }

    /// Takes `N` numbers; past the first `required`, a missing one counts as 0.
    template <int N>
    void numbers(std::vector<float>& list, int required = N)
    {
        for (int i = 0; i < N; ++i)
            list.push_back(i < required || !rest().empty() ? number() : 0);
    }

private:
    std::string_view rest_;
};

/// Calls `read` with each line's statement and its keyword.
template <class Read>
void eachStatement(std::string_view text, Read read)
{
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        Statement statement(line);
        const std::string_view keyword = statement.word();
        if (!keyword.empty())
            read(keyword, statement);
    }
}

/// A corner's positions in the lists, counted from 0; ABSENT for none.
struct Corner {
    int position = ABSENT;
    int uv = ABSENT;
    int normal = ABSENT;

    bool operator==(const Corner&) const = default;
};

/// Counted from 1, or back from the end of what the list holds so far for one below 0.
int indexOf(std::string_view text, std::size_t listed)
{
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    const std::int64_t resolved = index > 0 ? index - 1 : std::int64_t{index} + static_cast<std::int64_t>(listed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || index == 0 || resolved < 0)
        throw std::runtime_error("a face names a vertex that does not exist");
    return static_cast<int>(resolved);
}

struct Lists {
    std::vector<float> positions, uvs, normals;
};

/// A corner as "v", "v/vt", "v//vn" or "v/vt/vn".
Corner cornerOf(std::string_view text, const Lists& lists)
{
    Corner corner;
    const std::string_view position = text.substr(0, text.find('/'));
    corner.position = indexOf(position, lists.positions.size() / 3);
    if (position.size() == text.size())
        return corner;
    text.remove_prefix(position.size() + 1);
    const std::string_view uv = text.substr(0, text.find('/'));
    if (!uv.empty())
        corner.uv = indexOf(uv, lists.uvs.size() / 2);
    if (uv.size() < text.size())
        corner.normal = indexOf(text.substr(uv.size() + 1), lists.normals.size() / 3);
    return corner;
}

/// Entry `index` of a list that holds `N` numbers for each.
template <int N>
glm::vec<N, float> entry(const std::vector<float>& numbers, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= numbers.size() / N)
        throw std::runtime_error("a face names a vertex that does not exist");
    glm::vec<N, float> value;
    for (int i = 0; i < N; ++i)
        value[i] = numbers[static_cast<std::size_t>(index) * N + i];
    return value;
}

/// Gathers corners into a geometry, giving those that are alike one vertex.
class GeometryBuilder {
public:
    void add(const Lists& lists, const Corner& corner)
    {
        const auto [known, isNew] = vertices_.try_emplace(corner, static_cast<std::uint32_t>(geometry.vertices.size()));
        geometry.indices.push_back(known->second);
        if (!isNew)
            return;
        const auto normal = corner.normal == ABSENT ? glm::vec3(0) : entry<3>(lists.normals, corner.normal);
        const auto uv = corner.uv == ABSENT ? glm::vec2(0) : entry<2>(lists.uvs, corner.uv);
        geometry.vertices.push_back({entry<3>(lists.positions, corner.position), normal, {uv.x, 1 - uv.y}, {}});
    }

    MeshGeometry geometry;

private:
    struct ByPosition {
        std::size_t operator()(const Corner& corner) const { return static_cast<std::size_t>(corner.position); }
    };

    std::unordered_map<Corner, std::uint32_t, ByPosition> vertices_;
};

struct Material {
    std::string name;
    glm::vec3 diffuse{0};
    std::string texture;
};

std::vector<Material> readMaterials(std::string_view mtl)
{
    std::vector<Material> materials;
    eachStatement(mtl, [&](std::string_view keyword, Statement& statement) {
        if (keyword == "newmtl") {
            materials.push_back({std::string(statement.rest())});
        } else if (materials.empty()) {
            return;
        } else if (keyword == "Kd") {
            for (int i = 0; i < 3; ++i)
                materials.back().diffuse[i] = statement.number();
        } else if (keyword == "map_Kd") {
            // Options may come first; the file is the last word.
            const std::string_view rest = statement.rest();
            materials.back().texture = rest.substr(rest.find_last_of(BLANKS) + 1);
        }
    });
    return materials;
}

/// The triangles of one group, each with its material: ABSENT, or its place among the materials.
struct Shape {
    std::string name;
    std::vector<Corner> corners;
    std::vector<int> materials;
};

ObjPart makePart(const std::string& name, MeshGeometry geometry, const Material* source)
{
    completeSurfaceFrames(geometry);
    ObjPart part{make<Mesh>(std::move(geometry), make<TextureMaterial>()), source ? source->texture : ""};
    part.mesh->name = name;
    if (source)
        part.mesh->material->albedo = source->diffuse;
    return part;
}

} // namespace

std::string materialLibraryOf(std::string_view obj)
{
    std::string library;
    eachStatement(obj, [&](std::string_view keyword, Statement& statement) {
        if (keyword == "mtllib" && library.empty())
            library = statement.rest();
    });
    return library;
}

std::vector<ObjPart> parseObj(const std::string& obj, const std::string& mtl)
{
    const std::vector<Material> materials = readMaterials(mtl);
    Lists lists;
    std::vector<Shape> shapes(1);
    int material = ABSENT;
    std::vector<Corner> polygon;
    // Only the statements that make faces and name parts and their materials count; the others are passed over.
    eachStatement(obj, [&](std::string_view keyword, Statement& statement) {
        if (keyword == "v") {
            statement.numbers<3>(lists.positions);
        } else if (keyword == "vt") {
            statement.numbers<2>(lists.uvs, 1);
        } else if (keyword == "vn") {
            statement.numbers<3>(lists.normals);
        } else if (keyword == "f") {
            polygon.clear();
            for (std::string_view corner = statement.word(); !corner.empty(); corner = statement.word())
                polygon.push_back(cornerOf(corner, lists));
            // A polygon becomes a fan of triangles round its first corner.
            for (std::size_t i = 2; i < polygon.size(); ++i) {
                shapes.back().corners.insert(shapes.back().corners.end(), {polygon[0], polygon[i - 1], polygon[i]});
                shapes.back().materials.push_back(material);
            }
        } else if (keyword == "g" || keyword == "o") {
            if (!shapes.back().corners.empty())
                shapes.emplace_back();
            shapes.back().name = statement.rest();
        } else if (keyword == "usemtl") {
            const auto used =
                std::find_if(materials.begin(), materials.end(),
                             [name = statement.rest()](const Material& each) { return each.name == name; });
            material = used == materials.end() ? ABSENT : static_cast<int>(used - materials.begin());
        }
    });

    std::vector<ObjPart> parts;
    for (const Shape& shape : shapes) {
        std::map<int, GeometryBuilder> byMaterial;
        for (std::size_t corner = 0; corner < shape.corners.size(); ++corner)
            byMaterial[shape.materials[corner / 3]].add(lists, shape.corners[corner]);
        for (auto& [used, builder] : byMaterial)
            parts.push_back(makePart(shape.name, std::move(builder.geometry), used < 0 ? nullptr : &materials[used]));
    }
    if (parts.empty())
        throw std::runtime_error("it has no faces");
    return parts;
}

} // namespace glimmora
