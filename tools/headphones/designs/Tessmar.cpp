// Tessmar, the listener's instrument: wide, finned drums on rods, and a strap slung under two high steel springs.

#include "headphones/designs/Design.h"
#include "headphones/designs/Head.h"

namespace glimmora::tools {
namespace {

using enum Stuff;

// addGimbals sets the block and its studs at this height and addBand ends the springs and strap by
// it, so one change moves them all together.
constexpr float BLOCK_HEIGHT = 80; // of the block that joins rod, springs and strap, above the pivot

// The pieces stack outwards along the cup's axis, each profile starting where its neighbour stops:
// shell from 17 to 31, accent ring to 33, then the rim.
void addCups(Assembly& model, const Mount& mount)
{
    model.earPad(mount, 47, 17, {});
    model.turned(SHELL, mount.cup, {{17, 42}, {17.5f, 48, 1}, {31, 48}});
    model.turned(ACCENT, mount.cup, {{31, 48}, {33, 48}});
    model.turned(PLATE, mount.cup,
                 {{33, 47}, {33, 49.5f, 0.8f}, {37, 49.5f, 1}, {39.5f, 46, 0.8f}, {39.5f, 42, 0.5f}, {37, 41}});
    // The disc's edge, at radius 42, is buried in the rim, whose inner wall has a radius of about
    // 41.2 there, so no gap shows.
    model.turned(TRIM, mount.cup, {{37.5f, 42}, {38, 0}});
    // The open back: louvres that step outwards to a boss.
    for (const float radius : {35.f, 27.f, 19.f}) {
        // Crests rise as the rings narrow: radius 35 gives 41.2, 27 gives 42.64 and 19 gives
        // 44.08, all below the boss at 46.
        const float crest = 47.5f - radius * 0.18f;
        model.turned(PLATE, mount.cup,
                     {{37.5f, radius + 1.4f},
                      {crest, radius + 1.4f, 0.4f},
                      {crest, radius - 1.4f, 0.4f},
                      {37.5f, radius - 1.4f}});
    }
    model.turned(PLATE, mount.cup, {{37.5f, 11}, {46, 11, 1}, {46, 6}});
    model.turned(ACCENT, mount.cup, {{46, 6}, {46.6f, 0}});
}

void addGimbals(Assembly& model, const Mount& mount)
{
    model.bar(METAL, mount.yoke, hoop(53, 54), 24, even({2.6f, 6, 1}));
    for (const glm::mat4& pivot : mount.pivots)
        model.turned(METAL, pivot, {{47, 5}, {57, 5, 1}, {57, 0}});
    model.turned(METAL, mount.stem, {{54, 5}, {59, 4.4f, 1}, {60, 2.2f, 0.5f}, {108, 2.2f}});
    // The rod's profile stops at 108 with no end face, so this cap starts at 107 to overlap and
    // close it.
    model.turned(ACCENT, mount.stem, {{107, 0}, {107, 3.4f, 0.5f}, {113, 3.4f, 1}, {113, 0}});
    model.bar(SHELL, mount.yoke, line({-3, BLOCK_HEIGHT, -14}, {-3, BLOCK_HEIGHT, 14}), 1, even({17, 16, 3}));
    // The block reaches 14 plus its end rounding of 3, so studs from 16 to 18 are rooted inside it
    // and stand 1 proud.
    for (const glm::mat4& pivot : mount.pivots)
        model.turned(METAL, moved(pivot, 0, BLOCK_HEIGHT, 0), {{16, 3}, {18, 3, 0.6f}, {18, 0}});
}

void addBand(Assembly& model, const Mount& mount)
{
    constexpr float SPRING_TOP = head::CROWN + 32, STRAP_TOP = head::CROWN + 5;
    const Corner block = mount.above(BLOCK_HEIGHT);
    // arch mirrors this half, so the first edge runs level from x = 0 to avoid a kink at the
    // crown. The end corners have no fillet, since roundCorners needs a neighbour on both sides of
    // a rounded one.
    const Path spring = arch({{0, SPRING_TOP}, {38, SPRING_TOP, 38}, {block.x - 13, 116, 44}, {block.x - 7, block.y}});
    // A rounding of 1.8, half of each 3.6 side, makes the springs round wires. Their shift brings
    // them from 19 either side of the middle to 9.
    for (const float side : {-1.f, 1.f})
        model.band(METAL, spring, 40, towardsEnds({3.6f, 3.6f, 1.8f, 0, side * 19}, {3.6f, 3.6f, 1.8f, 0, side * 9}));
    const Path strap = arch({{0, STRAP_TOP}, {34, STRAP_TOP, 34}, {68, 97, 30}, {block.x - 9, block.y + 3}});
    model.band(PADDING, strap, 32, towardsEnds({7, 38, 3.5f}, {3, 16, 1.5f}));
}

void assemble(Assembly& model)
{
    const Mount mount(25, 4);
    addCups(model, mount);
    addGimbals(model, mount);
    addBand(model, mount);
}

} // namespace

Design tessmar()
{
    constexpr Placement PLACEMENT{{0, -10, -31}, 0.6f}, LIGHT_PLACEMENT{{0, 8, -31}, 0.6f};
    // Finishes that share a name become one part in the first one's colour, so CUSHION and
    // PADDING, like METAL and PLATE, must agree on it.
    return {.name = "Tessmar",
            .assemble = assemble,
            .finishes = {{CUSHION, 0x24282E, "leather", "leather_main_R", "leather_main_L"},
                         {PADDING, 0x24282E, "leather", "plastic_01_R"},
                         {CLOTH, 0x0E1014, "cloth", "fabrik_R", "fabrik_L"},
                         {SHELL, 0x3A4452, "plastic", "shell"},
                         {TRIM, 0x0C0E12, "grille", "grille"},
                         {METAL, 0xB4BCC6, "metal", "metal_01_R", "metal_01_L"},
                         {PLATE, 0xB4BCC6, "metal", "metal_01_R2", "metal_01_L2"},
                         {ACCENT, 0x00E4FF, "accent", "accent"}},
            .placement = PLACEMENT,
            .lightPlacement = LIGHT_PLACEMENT,
            .maps = {{"leather_normals.jpg", Grain::CREASED_LEATHER}, {"metal_plastic_normals.jpg", Grain::BRUSHED}},
            .lightMaps = {{"leather_normals.jpg", Grain::CREASED_LEATHER},
                          {"leatherTop_normals.jpg", Grain::PEBBLED_LEATHER},
                          {"metal_normals.jpg", Grain::BRUSHED},
                          {"fabric_normals.jpg", Grain::WEAVE}}};
}

} // namespace glimmora::tools
