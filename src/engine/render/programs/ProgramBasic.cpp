/*
 * Hands both shader stages to the base class. The vertex stage adds the corner offset and finds
 * where the projector's picture falls; the fragment stage takes its colour from the photograph and
 * only its alpha from the sprite.
 */
#include "engine/render/programs/ProgramBasic.h"

namespace glimmora {
namespace {

constexpr auto BASIC_VERTEX_CODE = R"(
out vec2 spritePlace;
out vec2 photoPlace;

void main()
{
    vec4 place = vec4(position.xyz + toCorner(), 1);
    gl_Position = byRows(MODEL, place);
    spritePlace = uv;
    photoPlace = byRows(PROJECTOR, place).xy / V[PHOTO_PLACE].xy - V[PHOTO_PLACE].zw;
})";

constexpr auto BASIC_FRAGMENT_CODE = R"(
in vec2 spritePlace;
in vec2 photoPlace;

void main()
{
    fragment = transformed(vec4(texture(photograph, photoPlace).rgb, texture(sprite, spritePlace).a));
})";

} // namespace

ProgramBasic::ProgramBasic() : Program(BASIC_VERTEX_CODE, BASIC_FRAGMENT_CODE) {}

} // namespace glimmora
