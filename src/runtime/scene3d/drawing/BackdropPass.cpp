/*
 * Clears the target and paints a picture over all of it, cropped to the view's shape. A picture
 * that stays the same is normally painted afresh each frame. On a software renderer it is instead
 * painted once at full opacity into a kept target, copied from there, and faded by laying the
 * ground colour over the copy.
 */
#include "runtime/scene3d/drawing/BackdropPass.h"

#include "runtime/gpu/Gpu.h"
#include "runtime/scene3d/shading/ColourVector.h"

#include <glm/ext/matrix_transform.hpp>

namespace glimmora {
namespace {

constexpr auto COVERING_SHADER = R"(
layout(location = 0) in vec2 corner;
uniform mat4 toPicture;
out vec2 uv;

void main()
{
    uv = (toPicture * vec4(corner, 0, 1)).xy;
    gl_Position = vec4(corner, 0, 1);
})";

constexpr auto PICTURE_SHADER = R"(
uniform sampler2D picture;
uniform vec4 ground;
uniform float opacity;
in vec2 uv;
out vec4 colour;

void main()
{
    colour = mix(ground, vec4(texture(picture, uv).rgb, 1), opacity);
})";

constexpr auto VEIL_SHADER = R"(
uniform vec4 veil;
out vec4 colour;

void main()
{
    colour = veil;
})";

/// One triangle that covers the target.
constexpr std::array<float, 6> CORNERS{-1, -1, 3, -1, -1, 3};

/// From the lens's clip space to texture coordinates, cropping the picture to the shape of the plain view.
glm::dmat4 toPicture(const Picture& picture, const PerspectiveLens& lens)
{
    // How much wider the view is than the picture. A 200 × 100 picture in a square view gives 0.5,
    // so u runs from 0.25 to 0.75 and the full height shows. The minus sign puts the picture's
    // first row at the top.
    const double wider = lens.aspectRatio * picture.height() / picture.width();
    const glm::dvec3 reach(std::min(wider, 1.0) / 2, -std::min(1 / wider, 1.0) / 2, 1);
    // The qualified call takes the plain lens's matrix even if a subclass overrides it. For a
    // plain lens the two matrices cancel out.
    const glm::dmat4 toPlainView = lens.PerspectiveLens::matrix() * glm::inverse(lens.matrix());
    return glm::scale(glm::translate(glm::dmat4(1), {0.5, 0.5, 0}), reach) * toPlainView;
}

} // namespace

BackdropPass::BackdropPass() : program_(COVERING_SHADER, PICTURE_SHADER), veil_(COVERING_SHADER, VEIL_SHADER) {}

void BackdropPass::draw(const Backdrop& backdrop, const PerspectiveLens& lens, const Destination& target)
{
    target.activate();
    gpu().clear(backdrop.colour, backdrop.clearAlpha);
    if (!backdrop.picture || !(backdrop.pictureAlpha > 0))
        return;

    const Picture& picture = *backdrop.picture->bitmapData;
    const Look look{picture.revision(), toPicture(picture, lens), {target.width(), target.height()}};
    const glm::vec4 ground(colourVector(backdrop.colour), backdrop.clearAlpha);
    const auto opacity = static_cast<float>(std::min(backdrop.pictureAlpha, 1.0));
    // Steady means the same look twice running, so a picture that changes every frame is never
    // painted into the kept target for nothing.
    const bool steady = std::exchange(last_, look) == look;
    // A veil could not make the ground transparent.
    if (!steady || !gpu().isSoftware() || ground.a < 1)
        return paint(look, *backdrop.picture, ground, opacity);

    // The look leaves opacity out, so a fade does not repaint the kept picture.
    if (std::exchange(keptLook_, look) != look || !kept_.live()) {
        kept_.resize(look.size.x, look.size.y);
        gpu().drawTo(kept_);
        paint(look, *backdrop.picture, ground, 1);
        target.activate();
    }
    target.copy(kept_);
    // At opacity 0.75 the veil is a quarter of the ground with alpha 0.25, which leaves 0.75 of
    // the picture: the same mix as the picture shader makes.
    if (opacity < 1)
        layVeil(ground * (1 - opacity));
}

void BackdropPass::paint(const Look& look, BitmapTexture& picture, glm::vec4 ground, float opacity)
{
    program_.use();
    program_.set("toPicture", look.toPicture);
    program_.set("ground", ground);
    program_.set("opacity", opacity);
    // The sampler is not set, as GLSL samplers start out at unit 0.
    picture.bind(0, {});
    cover();
}

void BackdropPass::layVeil(glm::vec4 veil)
{
    veil_.use();
    veil_.set("veil", veil);
    gpu().setBlend({BlendFactor::One, BlendFactor::OneMinusSourceAlpha});
    cover();
}

void BackdropPass::cover()
{
    if (!corners_.live())
        corners_.upload(CORNERS);
    gpu().draw({.attributes = {{&corners_, 2}}, .vertexCount = 3});
}

} // namespace glimmora
