/*
 * Draws quarters of an 8 by 8 target through the GPU wrappers and reads the pixels back. The
 * fixture keeps plain data and creates GPU objects while drawing, so the same calls must work
 * again after the context was lost. begin() has to come before the quarters, as it fills the cube
 * and selects and clears the target.
 */
#include "runtime/gpu/RenderTarget.h"
#include "runtime/gpu/ShaderProgram.h"
#include "runtime/gpu/Texture.h"
#include "support/AppTest.h"
#include "support/Colours.h"

#include <glm/vec4.hpp>

namespace glimmora {
namespace {

constexpr const char* VERTEX = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec3 shift;
void main() { gl_Position = vec4(vec3(corner, 0) + shift, 1); })";

// The third colour is added as it is, while the first two weigh the plane and the cube, so a test
// picks its sources by passing none or all. The direction (0, -1, 0) reads the cube's fourth face,
// the blue one in begin().
constexpr const char* FRAGMENT = R"(
uniform vec4 colours[3];
uniform sampler2D plane;
uniform samplerCube cube;
out vec4 result;
void main() { result = colours[2] + texture(plane, vec2(0.5)) * colours[0] + texture(cube, vec3(0, -1, 0)) * colours[1]; })";

/// Owns GPU objects in the way that the 3D scene does: it keeps their data, and makes them when it draws.
class GpuTest : public AppTest {
protected:
    /// Draws a quarter of the target for each shift, starting from the top-left one.
    void drawQuarters(const std::vector<float>& shifts, const std::array<glm::vec4, 3>& colours)
    {
        // Buffers made in a lost context are no longer live, so they are uploaded again here. The
        // corners span the top-left quarter of clip space; a shift of 1 in x moves it right, of -1
        // in y down.
        if (!corners.live())
            corners.upload(std::array<float, 8>{-1, 0, 0, 0, 0, 1, -1, 1});
        if (!indices.live())
            indices.upload(std::array<std::uint16_t, 6>{0, 1, 2, 0, 2, 3});
        VertexBuffer instances;
        instances.upload(shifts);

        program.use();
        program.set("colours", std::span(colours).first(2));
        program.set("colours[2]", std::span(colours).last(1));
        // The plane's sampler keeps its default unit 0. The cube needs another one, because OpenGL
        // refuses to draw when samplers of different types share a unit.
        program.setSampler("cube", 1);
        plane.update(green);
        plane.bind(0);
        cube.bind(1);
        gpu().draw({.attributes = {{&corners, 2}, {.buffer = &instances, .size = 3, .perInstance = true}},
                    .indices = &indices,
                    .instances = static_cast<int>(shifts.size() / 3)});
    }

    void begin()
    {
        cube.update({&green, &green, &green, &blue, &green, &green});
        target.resize(8, 8);
        gpu().drawTo(target);
        gpu().clear();
    }

    const Picture green{2, 2, Picture::OPAQUE | GREEN}, blue{2, 2, Picture::OPAQUE | BLUE};
    const glm::vec4 none{0}, all{1}, red{1, 0, 0, 1};
    ShaderProgram program{VERTEX, FRAGMENT};
    VertexBuffer corners;
    IndexBuffer indices;
    Texture plane;
    CubeTexture cube;
    RenderTarget target{{.depth = true, .samples = 4}};
};

TEST_F(GpuTest, DrawsWheneverThereIsAContextAndIsHarmlessOtherwise)
{
    for (int round = 0; round < 4; ++round) {
        const bool present = round % 2 == 1;
        present ? useGl() : loseContext();
        begin();
        drawQuarters({0, 0, 0, 1, 0, 0}, {all, none, none});
        drawQuarters({1, -1, 0}, {none, all, red});

        // Without a context the expected colours are masked to black, so both cases share one list
        // of probes.
        const Rgb shown = present ? WHITE : BLACK;
        expectColours(target.read(),
                      {{1, 1, GREEN & shown}, {6, 1, GREEN & shown}, {1, 6, BLACK}, {6, 6, (RED | BLUE) & shown}});
        gpu().reportErrors();
    }
}

TEST_F(GpuTest, BlendsTestsDepthAndCulls)
{
    useGl();
    begin();
    gpu().setDepth(Depth::TestAndWrite);
    drawQuarters({0, 0, -0.5, 1, 0, 0.5}, {none, none, red});
    gpu().setBlend({BlendFactor::SourceAlpha, BlendFactor::One});
    gpu().setCull(Cull::Back);
    // At depth 0 the left quarter is behind the red at -0.5 and stays hidden; the right one passes
    // the red at 0.5 and adds half its blue, giving 0xFF0080. The corners run counter-clockwise,
    // so they face front: culling the back keeps them, and culling the front drops the last
    // quarter.
    drawQuarters({0, 0, 0, 1, 0, 0}, {none, none, glm::vec4(0, 0, 1, 0.5)});
    gpu().setCull(Cull::Front);
    drawQuarters({0, -1, 0}, {none, none, red});
    expectColours(target.read(), {{1, 1, RED}, {6, 1, 0xFF0080}, {1, 6, BLACK}});
}

TEST_F(GpuTest, RefusesABrokenProgramAndALopsidedCube)
{
    useGl();
    EXPECT_THAT([] { ShaderProgram(VERTEX, "void main() { nonsense(); }").use(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nonsense")));
    const Picture wide(4, 2);
    EXPECT_THROW(cube.update({&green, &green, &wide, &green, &green, &green}), std::invalid_argument);
    // Nothing was drawn before, so zero means that both failures left no GPU object behind.
    EXPECT_EQ(gpu().counters.liveObjects, 0);
}

} // namespace
} // namespace glimmora
