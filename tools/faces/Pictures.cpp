#include "faces/Pictures.h"

#include "faces/ParticleField.h"
#include "faces/sculpt/Features.h"

namespace glimmora::tools {
namespace {

constexpr int TEMPLATE_WIDTH = 316, TEMPLATE_HEIGHT = 420;
const vec2 LEFT_EYE(105, 189), RIGHT_EYE(211, 189);
/// No two faces agree in their detail, so the depth map keeps only the forms that all share.
constexpr float GENERALITY = 1.6f;
/// The height that is black. A user's picture darkens over the last 40 mm before it, so its sides fade as the built-in
/// faces' do. The preset "custom" makes up for the distance to the ear plane in its `offsetY`.
constexpr float FLOOR = EAR_PLANE + 24;
constexpr float RIM_WIDTH = 5;

constexpr int PHOTOGRAPH_SIZE = 512;
const vec3 PRINT_GAMMAS(0.8f, 0.98f, 1.15f);

} // namespace

Image makeDepthMap(const Head& head)
{
    const Sheet form = head.height.blurred(GENERALITY);
    const float millimetresPerPixel = 2 * PUPIL_X / glm::distance(LEFT_EYE, RIGHT_EYE);
    return Image(TEMPLATE_WIDTH, TEMPLATE_HEIGHT, [&](int x, int y) {
        const vec2 place = (vec2(x, y) + 0.5f - mix(LEFT_EYE, RIGHT_EYE, 0.5f)) * vec2(1, -1) * millimetresPerPixel;
        const float rim = dome(1 - glm::clamp(head.inset(place) / RIM_WIDTH, 0.f, 1.f));
        return vec3(rim * (form(place) - FLOOR) * DEPTH_LEVELS_PER_MILLIMETRE / 255);
    });
}

Image makePhotograph(const Sheet& portrait)
{
    constexpr float SIDE = Sheet::TOP - Sheet::BOTTOM;
    return Image(PHOTOGRAPH_SIZE, PHOTOGRAPH_SIZE, [&](int x, int y) {
        const vec2 place = vec2(-SIDE / 2, Sheet::TOP) + vec2(x, -y) * (SIDE / PHOTOGRAPH_SIZE);
        return glm::pow(vec3(portrait(place)), PRINT_GAMMAS);
    });
}

} // namespace glimmora::tools
