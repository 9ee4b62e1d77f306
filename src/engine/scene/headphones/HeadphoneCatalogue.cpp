/*
 * Holds the tables that tell how each headphone model is placed and finished. identify reads the
 * line from the model's address and the set from the folder, and the other lookups depend on that
 * pair. placement gives the position, and finishOf gives a mesh its material class and normal map.
 * shadingOf then turns a material class into numbers for the shader.
 */
#include "engine/scene/headphones/HeadphoneCatalogue.h"

#include "engine/scene/headphones/HeadphoneMaterials.h"
#include "foundation/text/Strings.h"

#include <algorithm>
#include <array>

namespace glimmora {

namespace {

using enum HeadphoneLine;
using enum ModelSet;
using Class = HeadphoneMaterials;

// `word` must be in lower case, because identify compares it with a lowered address.
struct Line {
    std::string_view word;
    ModelPlacement full;
    ModelPlacement light;
};

/// In the order of HeadphoneLine.
constexpr std::array LINES{
    Line{"voskel", {0, -6, -18, 0, 0.25}, {0, -6, -18, 0, 0.25}},
    Line{"tessmar", {0, -10, -31, 0, 0.6}, {0, 8, -31, 0, 0.6}},
    Line{"kindro", {-2.5, 7.5, -12, 0, 0.345}, {-2.5, 7.5, -12, 0, 0.345}},
    Line{"arvello", {0, 2, -3, 180, 0.33}, {0, 8, -5, 0, 0.33}},
};

// Meshes of one line and set that share a finish. Slots of meshNames that a row leaves out stay
// empty, which finishOf has to allow for.
struct Parts {
    HeadphoneLine line;
    ModelSet set;
    std::array<std::string_view, 4> meshNames;
    PartFinish finish;
};

// clang-format off
constexpr std::array PARTS{
    Parts{Voskel, Light500, {"leather_L", "leather_R"}, {Class::LEATHER, "Voskel/leather_normals.jpg"}},
    Parts{Voskel, Light500, {"leather_top"}, {Class::LEATHER, "Voskel/leatherTop_normals.jpg"}},
    Parts{Voskel, Light500, {"farbrik_L", "fabrik_R"}, {Class::FABRIC, "Voskel/fabric_normals.jpg"}},
    Parts{Voskel, Light500, {"plastik_text_L", "plastik_text_R", "plastik_light_L", "plastik_light_R"},
          {Class::PLASTIC_GLOSSY, {}}},
    Parts{Voskel, Full1000, {"leather"}, {Class::LEATHER, "Voskel/leather_normals.jpg"}},
    Parts{Voskel, Full1000, {"plastic"}, {Class::PLASTIC_GLOSSY, "Voskel/plastic_normals.jpg"}},

    Parts{Tessmar, Light500, {"fabrik_L", "fabrik_R"}, {Class::FABRIC, "Tessmar/fabric_normals.jpg"}},
    Parts{Tessmar, Light500, {"leather_main_L", "leather_main_R"}, {Class::LEATHER, "Tessmar/leather_normals.jpg"}},
    Parts{Tessmar, Light500, {"plastic_01_R"}, {Class::LEATHER, "Tessmar/leatherTop_normals.jpg"}},
    Parts{Tessmar, Light500, {"metal_01_L", "metal_01_L2", "metal_01_R", "metal_01_R2"},
          {Class::METAL_GLOSSY, "Tessmar/metal_normals.jpg"}},
    Parts{Tessmar, Full1000, {"leather"}, {Class::LEATHER, "Tessmar/leather_normals.jpg"}},
    Parts{Tessmar, Full1000, {"plastic"}, {Class::PLASTIC_MATTE, "Tessmar/metal_plastic_normals.jpg"}},
    Parts{Tessmar, Full1000, {"metal"}, {Class::METAL_GLOSSY, "Tessmar/metal_plastic_normals.jpg"}},

    Parts{Kindro, Light500, {"kindro_metal_L", "kindro_metal_R"}, {Class::METAL_GLOSSY, {}}},
    Parts{Kindro, Full1000, {"rubber"}, {Class::LEATHER, {}}},
    Parts{Kindro, Full1000, {"plastic"}, {Class::PLASTIC_MATTE, {}}},
    Parts{Kindro, Full1000, {"metal"}, {Class::METAL_GLOSSY, {}}},

    Parts{Arvello, Light500, {"leather_02"}, {Class::LEATHER, "Arvello/leather2_normals.jpg"}},
    Parts{Arvello, Light500, {"leather_01_L", "leather_01_R"}, {Class::LEATHER, "Arvello/leather1_normals.jpg"}},
    Parts{Arvello, Light500, {"fabrik_L", "fabrik_R"}, {Class::FABRIC, "Arvello/fabric_normals.jpg"}},
    Parts{Arvello, Full1000, {"leather001"}, {Class::LEATHER, "Arvello/leather_normals.jpg"}},
    Parts{Arvello, Full1000, {"plastic_01", "plastic_02", "plastic_03"}, {Class::PLASTIC_MATTE, {}}},
    Parts{Arvello, Full1000, {"metal"}, {Class::METAL_GLOSSY, "Arvello/metal_normals.jpg"}},
};
// clang-format on

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

HeadphoneModel HeadphoneModel::identify(std::string_view url, std::string_view headphonesPath)
{
    // An address with "Tessmar" in it matches the second row and gives Tessmar, of value 1.
    // Without a match, `named` is the end of LINES, whose position, 4, is the value of Unknown. A
    // new line therefore needs its row and its enumerator at the same place, before Unknown.
    const std::string lowered = lowerCase(url);
    const auto named =
        std::find_if(LINES.begin(), LINES.end(), [&](auto& line) { return contains(lowered, line.word); });
    return {static_cast<HeadphoneLine>(named - LINES.begin()), contains(headphonesPath, "500") ? Light500 : Full1000};
}

ModelPlacement HeadphoneModel::placement() const
{
    // Unknown has no row in LINES, so it must leave before the index is used. It gets the default
    // placement: at the origin, unturned and at scale 1.
    if (line == Unknown)
        return {};
    // The two sets can differ within a line: Arvello stands at y 2 and turned by 180 in the full
    // set, but at y 8 and unturned in the light one.
    const Line& known = LINES[static_cast<std::size_t>(line)];
    return set == Light500 ? known.light : known.full;
}

PartFinish HeadphoneModel::finishOf(std::string_view meshName) const
{
    // Names are compared exactly, case included, so a mesh must be spelled as in its row. The same
    // name can mean different things in different rows: "leather" has one normal map for Voskel
    // and another for Tessmar.
    for (const Parts& parts : PARTS) {
        const bool listed = std::count(parts.meshNames.begin(), parts.meshNames.end(), meshName) > 0;
        // The test for an empty name keeps a nameless mesh from matching the unused slots of a
        // row.
        if (parts.line == line && parts.set == set && listed && !meshName.empty())
            return parts.finish;
    }
    // An unlisted mesh of a known line becomes matte plastic in the light set. In the full set, or
    // for an unknown line, it gets a finish with neither class nor map.
    return line != Unknown && set == Light500 ? PartFinish{Class::PLASTIC_MATTE, {}} : PartFinish{};
}

PartShading shadingOf(std::string_view materialClass)
{
    using Ambient = PartShading::Ambient;
    // The values are specular, gloss and ambient, in that order. Leather and matte plastic share a
    // weak, broad highlight and the soft cube map.
    if (materialClass == Class::LEATHER || materialClass == Class::PLASTIC_MATTE)
        return {0.25, 8, Ambient::SoftCubeMap};
    if (materialClass == Class::METAL_GLOSSY || materialClass == Class::PLASTIC_GLOSSY)
        return {1, 80, Ambient::HardCubeMap};
    // Fabric alone keeps its own ambient and takes no cube map.
    if (materialClass == Class::FABRIC)
        return {10, 100, Ambient::Own};
    // Reached by every class not named above.
    return {0.4, 50, Ambient::HardCubeMap};
}

} // namespace glimmora
