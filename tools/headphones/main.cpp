// Models the four lines of headphones and writes both model sets into the given folder.

#include "headphones/designs/Design.h"
#include "headphones/designs/Head.h"
#include "headphones/export/NormalMap.h"
#include "headphones/export/ObjFile.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <iostream>

namespace glimmora::tools {
namespace {

// One quality level: its output folder, the smoothness handed to Assembly, and whether the light
// names, placement and maps of a design apply.
struct ModelSet {
    const char* folder;
    float detail;
    bool light;
};

constexpr ModelSet SETS[] = {{"1000", 1, false}, {"500", 0.7f, true}};

/// From millimetres round the head to the coordinates that the placement brings back on to the head.
glm::mat4 toModelSpace(const Placement& placement)
{
    // Matrices act from right to left: scale, turn, then move. The turn takes the head's y to the
    // stage's -z, and its z to the stage's y.
    const glm::mat4 identity(1);
    const glm::mat4 headToStage = glm::translate(identity, {0, head::STAGE_Y, head::STAGE_Z}) *
                                  glm::rotate(identity, glm::radians(-90.f), {1, 0, 0}) *
                                  glm::scale(identity, glm::vec3(head::STAGE_UNITS_PER_MM));
    const glm::mat4 modelToStage = glm::translate(identity, placement.position) *
                                   glm::rotate(identity, glm::radians(placement.rotationZ), {0, 0, 1}) *
                                   glm::scale(identity, glm::vec3(placement.scale));
    // The model is later placed by modelToStage, so undoing that here makes the two cancel and
    // leaves each point at its headToStage position.
    return glm::inverse(modelToStage) * headToStage;
}

// The result refers into the finish, so the design must outlive it.
const std::string& partName(const Finish& finish, Side side, const ModelSet& set)
{
    if (!set.light)
        return finish.name;
    // The right side, and a finish without a left name, use lightName; both sides then merge into
    // one part.
    return side == Side::LEFT && !finish.lightLeftName.empty() ? finish.lightLeftName : finish.lightName;
}

// Groups the meshes by part name, not by stuff, so several stuffs or both sides can end up in one
// part.
std::vector<Part> partsOf(const Design& design, const ModelSet& set)
{
    // Detail is fixed when the assembly is made, so each set builds the design afresh.
    Assembly assembly(set.detail);
    design.assemble(assembly);
    const glm::mat4 transform = toModelSpace(set.light ? design.lightPlacement : design.placement);

    std::vector<Part> parts;
    for (const auto& [key, mesh] : assembly.meshes()) {
        const auto finish = std::ranges::find(design.finishes, key.first, &Finish::stuff);
        if (finish == design.finishes.end())
            throw std::logic_error(design.name + " uses a stuff that it gives no finish");
        const std::string& name = partName(*finish, key.second, set);
        auto part = std::ranges::find(parts, name, &Part::name);
        // Inserting may move the vector's storage, so the iterator is taken again from insert. The
        // colour comes from the first finish to use the name.
        if (part == parts.end())
            part = parts.insert(part, {name, finish->colour});
        part->mesh.append(mesh, transform);
    }
    return parts;
}

void writeModels(const std::filesystem::path& root)
{
    for (const Design& design : {arvello(), tessmar(), kindro(), voskel()})
        for (const ModelSet& set : SETS) {
            // For example FOLDER/1000/Tessmar, which receives Tessmar.obj, its library and the
            // normal maps.
            const std::filesystem::path folder = root / set.folder / design.name;
            writeObj(folder / (design.name + ".obj"), partsOf(design, set));
            for (const auto& [file, grain] : set.light ? design.lightMaps : design.maps)
                normalMap(grain).save(folder / file, 92);
        }
}

} // namespace
} // namespace glimmora::tools

// The try covers the whole body, so an exception from any design ends the run with status 1;
// models already written stay.
int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("usage: make-headphones FOLDER");
    glimmora::tools::writeModels(argv[1]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
