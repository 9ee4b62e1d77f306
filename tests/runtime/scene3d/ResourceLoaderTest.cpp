/*
 * Loads models from a scripted network that serves files out of a map. A load goes from the model
 * to its material library and on to the textures named there, while handlers collect the assets
 * and the final message. Tests alter the map first, then load and compare.
 */
#include "runtime/scene3d/loading/ResourceLoader.h"

#include "support/AppTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

// The normal has length 2 and the second group has none, so the loader must scale the one and work
// out the other.
constexpr auto MODEL = R"(mtllib two parts.mtl
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 -2
g cushion
usemtl red
f 1/1/1 2/2/1 3/3/1 4/4/1
g band
usemtl printed
f 1 2 3
)";
constexpr auto MATERIALS = "newmtl red\nKd 1 0 0.5\nnewmtl printed\nKd 1 1 1\nmap_Kd print.png\n";

class ResourceLoaderTest : public AppTest {
protected:
    ResourceLoaderTest()
    {
        files["line/model.obj"] = toBytes(MODEL);
        // The library's name contains a blank, and it is looked up in the model's own directory.
        files["line/two parts.mtl"] = toBytes(MATERIALS);
        files["line/print.png"] = platform().codec().encodePng(Picture(3, 2).pixels());
    }

    void load(const std::string& url)
    {
        const ResourceLoader::Handlers handlers{
            {&owner, [this](std::shared_ptr<Owner> asset) { assets.push_back(asset); }},
            {&owner, [this] { outcome += "complete"; }},
            {&owner, [this](const std::string& message) { outcome += message; }}};
        // Only the message starts afresh; assets pile up over all loads of a test.
        outcome.clear();
        // The loader is held here while the frames run, which gives the model, library and texture
        // time to arrive one after another.
        const auto loader = make<ResourceLoader>(url, handlers);
        step(10);
    }

    std::map<std::string, Bytes>& files = machine.network().files;
    Owner owner;
    std::vector<std::shared_ptr<Owner>> assets;
    std::string outcome;
};

TEST_F(ResourceLoaderTest, AModelYieldsItsNamedPartsReadyToShade)
{
    // The backslash must count as a slash, as the map knows the file by "line/model.obj".
    load("line\\model.obj");
    EXPECT_EQ(outcome, "complete");
    ASSERT_EQ(assets.size(), 2u);
    // Casting to a reference throws if an asset is not a mesh, which fails the test.
    const auto &cushion = dynamic_cast<Mesh&>(*assets[0]), &band = dynamic_cast<Mesh&>(*assets[1]);
    EXPECT_EQ(cushion.name, "cushion");
    EXPECT_EQ(cushion.material->albedo, glm::vec3(1, 0, 0.5));
    EXPECT_EQ(cushion.geometry.vertices.size(), 4u);
    EXPECT_EQ(cushion.geometry.indices.size(), 6u);

    const MeshVertex& corner = cushion.geometry.vertices[0];
    EXPECT_EQ(corner.normal, glm::vec3(0, 0, -1));
    // The file's v runs upwards and the mesh's downwards: 0 becomes 1.
    EXPECT_EQ(corner.uv, glm::vec2(0, 1));
    EXPECT_EQ(corner.tangent, glm::vec4(1, 0, 0, -1)) << "so that the texture's top lies towards +y";

    // Worked out from the corners: edge (1, 0, 0) crossed with edge (1, 1, 0) gives (0, 0, 1).
    EXPECT_EQ(band.geometry.vertices[0].normal, glm::vec3(0, 0, 1));
    EXPECT_EQ(band.material->texture->bitmapData->width(), 3);
}

TEST_F(ResourceLoaderTest, AFailureNamesTheFileAndYieldsNothing)
{
    files["stray.obj"] = toBytes("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/7 2/7 3/7\n");
    files["beyond.obj"] = toBytes("v 0 0 0\nf 1 2 99\n");
    files["page.obj"] = files["page.jpg"] = toBytes("<html>Not found</html>");
    // The cushion does not need this texture, but must be withheld all the same.
    files.erase("line/print.png");
    for (const std::string url : {"nowhere.obj", "stray.obj", "beyond.obj", "page.obj", "page.jpg"}) {
        load(url);
        EXPECT_THAT(outcome, HasSubstr("Cannot load " + url));
    }
    load("line/model.obj");
    EXPECT_THAT(outcome, HasSubstr("Cannot load line/print.png"));
    EXPECT_TRUE(assets.empty());
}

} // namespace
} // namespace glimmora
