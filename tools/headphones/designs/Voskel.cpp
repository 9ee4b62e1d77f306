// Voskel, the dress pair: one lacquered ribbon that flows over the head and down on to two pebbles on dark leather.

#include "headphones/designs/Design.h"
#include "headphones/designs/Head.h"

#include <cmath>

namespace glimmora::tools {
namespace {

using enum Stuff;

void addCups(Assembly& model, const Mount& mount)
{
    const Outline pebble{1.16f, 4, -0.022f};
    model.earPad(mount, 41, 18, pebble);
    model.turned(METAL, mount.cup, {{17, 39.5f}, {18.5f, 41.4f, 0.6f}, {21.5f, 41.4f}}, pebble);
    model.turned(SHELL, mount.cup, {{21.2f, 40}, {21.4f, 41.4f}, {23, 41.4f}, {35, 41, 12}, {39, 20, 16}, {39, 0}},
                 pebble);
    // The cup swivels on a boss, which pins the end of the ribbon.
    model.turned(BAND, mount.cup, {{38, 15}, {39.5f, 19.5f, 1.5f}, {48, 19.5f, 3}, {48.5f, 13}});
    model.turned(METAL, mount.cup, {{48, 14.4f}, {49.8f, 13.6f, 0.6f}, {49.8f, 11.4f}});
    model.turned(ACCENT, mount.cup, {{49.6f, 11.6f}, {51, 6, 5}, {51, 0}});
}

void addBand(Assembly& model, const Mount& mount)
{
    constexpr float TOP = head::CROWN + 15, HINGE = 0.66f, GAP = 0.024f;
    const glm::vec3 boss = mount.cup * glm::vec4(43, 0, 0, 1);
    const Path drawing = arch({{0, TOP}, {46, TOP, 46}, {98, 94, 52}, {boss.x + 4, 26, 40}, {boss.x, boss.y}});
    // The ribbon drifts forwards on its way down, to meet the cup where its toe-in has carried it.
    const Path ribbon = [=](float t) { return drawing(t) + glm::vec3(0, 0, boss.z * t * t); };
    model.band(BAND, stretch(ribbon, -HINGE + GAP, HINGE - GAP), 48, towardsEnds({8, 36, 3, 1}, {9, 31, 3, 0.5f}));
    model.arm(METAL, stretch(ribbon, HINGE - GAP, HINGE + GAP), 2, even({8, 29, 2.6f}));
    model.arm(BAND, stretch(ribbon, HINGE + GAP, 1), 16, [](float t) {
        return Section{8.4f - 0.6f * t, 27.5f - 2.5f * t, 3, 0.5f};
    });
    // Leather lines the whole ribbon: pale lacquer would burn out in the light of the face.
    model.band(PADDING, stretch(ribbon, -0.92f, 0.92f), 56, towardsEnds({4, 37, 1.6f, -3.4f}, {4, 27, 1.6f, -3.6f}));
    model.band(PADDING, stretch(ribbon, -0.56f, 0.56f), 40, [](float t) {
        const float thickness = 11 - 7 * t * t * std::abs(t);
        return Section{thickness, 33 - 7 * t * t, 5, -4 - thickness / 2};
    });
}

void assemble(Assembly& model)
{
    const Mount mount(30, 0);
    addCups(model, mount);
    addBand(model, mount);
}

} // namespace

Design voskel()
{
    constexpr Placement PLACEMENT{{0, -6, -18}, 0.25f};
    return {.name = "Voskel",
            .assemble = assemble,
            .finishes = {{CUSHION, 0x34241B, "leather", "leather_R", "leather_L"},
                         {PADDING, 0x34241B, "leather", "leather_top"},
                         {CLOTH, 0x140E0A, "cloth", "fabrik_R", "farbrik_L"},
                         {SHELL, 0xE6D6C0, "plastic", "plastik_light_R", "plastik_light_L"},
                         {BAND, 0xE6D6C0, "plastic", "plastik_light_R", "plastik_light_L"},
                         {METAL, 0xE89858, "copper", "plastik_text_R", "plastik_text_L"},
                         {ACCENT, 0xFF7400, "accent", "accent"}},
            .placement = PLACEMENT,
            .lightPlacement = PLACEMENT,
            .maps = {{"leather_normals.jpg", Grain::CREASED_LEATHER}, {"plastic_normals.jpg", Grain::SATIN}},
            .lightMaps = {{"leather_normals.jpg", Grain::CREASED_LEATHER},
                          {"leatherTop_normals.jpg", Grain::PEBBLED_LEATHER},
                          {"fabric_normals.jpg", Grain::WEAVE}}};
}

} // namespace glimmora::tools
