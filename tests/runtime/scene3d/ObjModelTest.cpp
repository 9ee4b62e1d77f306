/*
 * Feeds model text straight to the parser, without files or a network. One model mixes the
 * accepted spellings and is checked for its parts, materials and vertices; a table of broken ones
 * is checked for the reason given in the exception.
 */
#include "runtime/scene3d/loading/ObjModel.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

using ObjModelTest = AppTest;

TEST_F(ObjModelTest, ReadsEveryFormOfCornerAndMakesFansOfPolygons)
{
    // Windows line ends, comments, blanks, relative corners, a lone texture coordinate and a pentagon.
    constexpr auto OBJ = "# a test\r\n"
                         "mtllib  parts.mtl \r\n"
                         "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv -1 0.5 0 1\n"
                         "vt 0.25\nvt 1 1\nvn 0 0 -1\n\n"
                         "o  first part \n"
                         "usemtl green\n"
                         "f -5/1/1 -4/2/1 -3//1\n"
                         "usemtl nothing known\n"
                         "\tf 1 2 3 4 5\n"
                         "g second\ns 1\nf 1/2 3/1 4/2\n";
    // The options before the file name, here a scale of 2 by 2, are not part of the name.
    constexpr auto MTL = "newmtl green\nKd 0 1 0\nmap_Kd -s 2 2 grass.png\n";
    EXPECT_EQ(materialLibraryOf(OBJ), "parts.mtl");

    // With five vertices read, corner -5 is vertex 1, -4 is 2 and -3 is 3.
    const std::vector<ObjPart> parts = parseObj(OBJ, MTL);
    std::vector<std::string> names;
    for (const ObjPart& part : parts)
        names.push_back(part.mesh->name + " " + std::to_string(part.mesh->geometry.indices.size() / 3));
    // A pentagon makes 5 - 2 = 3 triangles. A change of material splits "first part" in two, and
    // its green half comes second here although its face is first in the text.
    EXPECT_THAT(names, ElementsAre("first part 3", "first part 1", "second 1"));

    // Its material is not in the library, yet the part is kept, without a texture.
    const ObjPart& unknown = parts[0];
    EXPECT_EQ(unknown.textureFile, "");
    // The three triangles share the five corners instead of holding nine vertices.
    EXPECT_EQ(unknown.mesh->geometry.vertices.size(), 5u);
    const ObjPart& green = parts[1];
    EXPECT_EQ(green.mesh->material->albedo, glm::vec3(0, 1, 0));
    EXPECT_EQ(green.textureFile, "grass.png");
    const MeshVertex& corner = green.mesh->geometry.vertices[0];
    EXPECT_EQ(corner.uv, glm::vec2(0.25, 1)) << "a missing v is 0, and v runs downwards";
    EXPECT_EQ(corner.normal, glm::vec3(0, 0, -1));
}

TEST_F(ObjModelTest, RefusesABrokenModel)
{
    // Corners count from 1, so 0 is refused, and -4 reaches before the first of three vertices.
    // 99999999999 does not fit in 32 bits, nor 1e99 in a float. Two corners enclose no triangle,
    // so that model has no faces.
    const std::pair<const char*, const char*> cases[] = {
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "vertex"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf -4 1 2\n", "vertex"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3/x\n", "vertex"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999\n", "vertex"},
        {"f 1 2 3\nv 0 0 0\n", "vertex"},
        {"v 0 0 nan\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "number"},
        {"v 0 0 1e99\n", "number"},
        {"v 0 0\n", "number"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "no faces"},
        {"<html>Not found</html>", "no faces"},
    };
    for (const auto& [obj, reason] : cases)
        EXPECT_THAT([obj] { parseObj(obj, ""); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
            << obj;
}

} // namespace
} // namespace glimmora
