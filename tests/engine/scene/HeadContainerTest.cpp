/*
 * Checks how the head slides in and out as headphone models are loaded, changed or fail to load,
 * and that the real models fit it. The tests call loadHeadphones and setActive, let time pass, and
 * judge the result by the head's height, its children and the number of times the slide sound has
 * played. Network replies are held or delayed to make a model arrive at an awkward moment.
 */
#include "engine/scene/headphones/HeadContainer.h"

#include "SceneTest.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Global3DAssets.h"
#include "runtime/scene3d/shading/Mesh.h"
#include "support/scripted/Files.h"

#include <gmock/gmock.h>

#include <set>

namespace glimmora {
namespace {

class HeadContainerTest : public SceneTest {
protected:
    HeadContainerTest()
    {
        Assets::addBundle(siteFile("assets/bundles/sounds.bundle"));
        for (const char* file : {"/A.obj", "/B.obj"})
            network.reply(file, "v 0 0 0\nv 1 0 0\nv 0 1 0\ng band\nf 1 2 3\n");
        wait(0.5);
    }

    int slides() { return machine.mixer().timesPlayed(Assets::get("Face_in_opt2.aif").content()); }

    /// The model that is in view and at rest, or nothing.
    std::string onShow() const
    {
        // Both conditions are needed: the exact height rules out a slide in progress, and the
        // single child rules out an old model left beside the new one.
        const bool there = head->y == HeadContainer::Y_SHOWN && head->children().size() == 1;
        return there ? head->currentHeadphonesContainer()->url.substr(configuration.headphonesPath.size()) : "";
    }

    void show(const std::string& file)
    {
        head->setActive(true);
        head->loadHeadphones(file);
        wait(2.5);
    }

    Global3DAssets assets;
    std::shared_ptr<HeadContainer> head = make<HeadContainer>();
};

TEST_F(HeadContainerTest, SlidesInOnceLoadedAndActiveAndKeepsItsModels)
{
    head->loadHeadphones("A.obj");
    wait(2);
    // The model has had time to load, but the head has not been made active.
    EXPECT_EQ(head->y, HeadContainer::Y_HIDDEN);
    show("A.obj");
    EXPECT_EQ(onShow(), "A.obj");
    EXPECT_EQ(slides(), 1);

    network.hold("B.obj");
    show("B.obj");
    // The face has gone out for the change and must wait there until the model arrives.
    EXPECT_EQ(head->y, HeadContainer::Y_HIDDEN);
    network.release("B.obj");
    wait(1.2);
    EXPECT_EQ(onShow(), "B.obj");

    SpinnerLog spinners;
    show("A.obj");
    EXPECT_EQ(onShow(), "A.obj");
    // The sound plays in both directions: once for the first entrance, then out and in for B and
    // again for A, 1 + 2 + 2 = 5.
    EXPECT_EQ(slides(), 5);
    EXPECT_EQ(network.requestsTo("A.obj").size(), 1u);
    EXPECT_TRUE(spinners.spinnerCalls.empty());
}

TEST_F(HeadContainerTest, AModelThatArrivesDuringTheSlideToAnotherDoesNotStopTheChange)
{
    // The delay lets A arrive after B has been asked for, while the change is still running.
    network.delay("A.obj", 0.5);
    head->loadHeadphones("A.obj");
    show("B.obj");
    EXPECT_EQ(onShow(), "B.obj");
}

TEST_F(HeadContainerTest, AFailedModelLeavesTheFaceInViewAndIsTriedAgainOnTheNextVisit)
{
    show("C.obj");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("C.obj")));
    EXPECT_EQ(head->y, HeadContainer::Y_SHOWN);

    network.reply("C.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    show("A.obj");
    // Going to A and back makes C a new visit, which has to ask the network again. The single
    // child below shows that the failed try left nothing behind.
    show("C.obj");
    EXPECT_EQ(onShow(), "C.obj");
    EXPECT_EQ(head->currentHeadphonesContainer()->children().size(), 1u);
}

TEST_F(HeadContainerTest, AllEightModelsSitOnTheHeadInTheirFinishes)
{
    const struct {
        const char *set, *line;
        int fabricParts, normalMaps;
    } models[] = {
        {"1000", "Voskel", 0, 2}, {"1000", "Tessmar", 0, 2}, {"1000", "Kindro", 0, 0}, {"1000", "Arvello", 0, 2},
        {"500", "Voskel", 2, 3},  {"500", "Tessmar", 2, 4},  {"500", "Kindro", 0, 0},  {"500", "Arvello", 2, 3},
    };
    for (const auto& model : models) {
        SCOPED_TRACE(fmt::format("{} {}", model.set, model.line));
        configuration.headphonesPath = fmt::format("assets/3d/headphones/{}/", model.set);
        head = make<HeadContainer>();
        show(fmt::format("{0}\\{0}.obj", model.line));
        // Stops the test here, since the measurements below need a model in place.
        ASSERT_NE(onShow(), "");

        // Started at the opposite extremes, so the first vertex sets both corners.
        glm::dvec3 low(1e9), high(-1e9);
        std::set<const BitmapTexture*> normalMaps;
        int fabricParts = 0;
        for (const auto& child : head->currentHeadphonesContainer()->children()) {
            const Mesh& mesh = dynamic_cast<Mesh&>(*child);
            const glm::dmat4 toWorld = mesh.sceneTransform();
            for (const MeshVertex& vertex : mesh.geometry.vertices) {
                const glm::dvec3 point(toWorld * glm::dvec4(vertex.position, 1));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            const TextureMaterial& material = *mesh.material;
            EXPECT_EQ(material.lightPicker, assets.lightPicker);
            normalMaps.insert(material.normalMap.get());
            // A part with an ambientMethod must reflect the soft cube map if its gloss is 8 and
            // the hard one otherwise. A part without one is counted as fabric.
            if (material.ambientMethod)
                EXPECT_EQ(material.ambientMethod->envMap,
                          material.gloss == 8 ? assets.cubeMapSoft : assets.cubeMapHard);
            else
                ++fabricParts;
        }
        // The shared blank texture stands for no relief, so it is taken out before the distinct
        // maps are counted.
        normalMaps.erase(assets.blankNormalsTexture.get());
        EXPECT_EQ(std::ssize(normalMaps), model.normalMaps);
        EXPECT_EQ(fabricParts, model.fabricParts);

        // In the world, the ears are at x = ±166 and y = -33, and the crown is at y = 267.
        EXPECT_NEAR(low.x, -high.x, 10);
        // The model has to reach beyond the ears at 166 on the sides, above the crown at 267, and
        // well below the ears' height of -33.
        EXPECT_THAT(high.x, testing::AllOf(testing::Gt(200), testing::Lt(290)));
        EXPECT_THAT(high.y, testing::AllOf(testing::Gt(267), testing::Lt(345)));
        EXPECT_LT(low.y, -80);
    }
}

} // namespace
} // namespace glimmora
