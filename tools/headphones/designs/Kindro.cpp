// Kindro, built for the street: six-sided cups on bent wire, folding hinges and an angular band on rubber pads.

#include "headphones/designs/Design.h"
#include "headphones/designs/Head.h"

namespace glimmora::tools {
namespace {

using enum Stuff;

// Stacks six-sided pieces outwards from the ear, each starting inside the one before: the pad
// reaches 16 and the shell starts at 15. The last two take the default outline. Only the final
// button runs in to radius 0, which closes the hole the others leave.
void addCups(Assembly& model, const Mount& mount)
{
    const Outline hexagon{1.06f, 6, 0.036f};
    model.earPad(mount, 36, 15, hexagon);
    model.turned(SHELL, mount.cup, {{15, 32}, {15.5f, 37.5f, 1}, {30, 37.5f, 1}, {32, 35}}, hexagon);
    model.turned(ACCENT, mount.cup, {{31, 35.6f}, {35.5f, 32.4f, 0.5f}, {35.5f, 30}}, hexagon);
    model.turned(SHELL, mount.cup, {{35, 31.6f}, {44, 22, 1}, {44, 15}}, hexagon);
    model.turned(METAL, mount.cup, {{43, 16}, {49, 15.4f, 0.8f}, {49, 11, 0.5f}, {47.5f, 10}});
    model.turned(ACCENT, mount.cup, {{48, 10.6f}, {50.5f, 6, 5}, {50.5f, 0}});
}

void addForks(Assembly& model, const Mount& mount)
{
    const Path drawing = arch({{0, 53}, {14, 53, 6}, {41, 28, 9}, {41, 0}});
    // The arch is drawn flat in x and y, then its x becomes z, so the fork straddles the cup from
    // front to back.
    const Path fork = [=](float t) { return glm::vec3(0, drawing(t).y, drawing(t).x); };
    // Two wires 3 wide, shifted by 3 either way, leave a gap of 3 between them.
    for (const float side : {-1.f, 1.f})
        model.bar(METAL, mount.yoke, fork, 30, even({3, 3, 1.5f, 0, side * 3}));
    // The wires come down 41 from the axis, inside these bosses, which span 35 to 44.5.
    for (const glm::mat4& pivot : mount.pivots) {
        model.turned(BAND, pivot, {{35, 7.4f}, {44.5f, 7.4f, 1}, {44.5f, 3}});
        model.turned(METAL, pivot, {{44, 3.6f}, {45.6f, 3.4f, 0.5f}, {45.6f, 0}}, {1, 6, 0.05f});
    }
    // A block round the top of both wires, which runs at a height of 53.
    model.bar(BAND, mount.yoke, line({0, 56, -10}, {0, 56, 10}), 1, even({13, 12, 2}));
    for (const glm::mat4& pivot : mount.pivots) {
        // The pivots share the yoke's upright axis, so this lifts both to 68. Each half of the
        // barrel starts in the middle and runs 13 outwards, one to the front and one to the back.
        // With a radius of 7.6 it encloses the band's end at 72.
        const glm::mat4 hinge = moved(pivot, 0, 68, 0);
        model.turned(BAND, hinge, {{0, 7.6f}, {13, 7.6f}});
        model.turned(METAL, hinge, {{12.5f, 7}, {13, 8}, {15.5f, 8, 1}, {15.5f, 4.5f}});
        model.turned(ACCENT, hinge, {{15.5f, 4.6f}, {16.2f, 0}});
    }
}

void addBand(Assembly& model, const Mount& mount)
{
    constexpr float TOP = head::CROWN + 14;
    // Fillets of 12 on long straight runs keep the band angular. Its ends must stay within the
    // hinges of addForks.
    const Path band = arch({{0, TOP}, {45, TOP, 12}, mount.above(108, 12), mount.above(72)});
    model.band(BAND, band, 56, towardsEnds({7.5f, 32, 1.8f}, {9, 24, 1.8f}));
    // At the top it is 1.4 wider than the band, so 0.7 shows along either edge.
    model.band(ACCENT, stretch(band, -0.93f, 0.93f), 52, towardsEnds({2.2f, 33.4f, 0.8f}, {2.2f, 26.6f, 0.8f}));
    // The lifts follow half the band's thickness, 3.75 in the middle and 4.5 at the ends, so the
    // lining stays on the band's face as that thickens.
    model.band(PADDING, stretch(band, -0.95f, 0.95f), 40, towardsEnds({2, 30, 1, -3.8f}, {2, 23, 1, -4.5f}));
    model.band(PADDING, stretch(band, -0.24f, 0.24f), 2, even({11, 26, 4, -8}));
    // One pad on the right and its mirrored twin, clear of the middle pad, which ends at 0.24.
    model.arm(PADDING, stretch(band, 0.43f, 0.68f), 2, even({10, 23, 4, -7.5f}));
}

void assemble(Assembly& model)
{
    // The pivots sit 23 out from the ear, at x = 98.
    const Mount mount(23, 7);
    addCups(model, mount);
    addForks(model, mount);
    addBand(model, mount);
}

} // namespace

// Both model sets use one placement. Shell and band share a part name, as do cushion and padding,
// so each pair must keep a common colour. No piece is of TRIM or PLATE, so neither has a finish.
Design kindro()
{
    constexpr Placement PLACEMENT{{-2.5f, 7.5f, -12}, 0.345f};
    return {.name = "Kindro",
            .assemble = assemble,
            .finishes = {{CUSHION, 0x252324, "rubber", "rubber"},
                         {PADDING, 0x252324, "rubber", "rubber"},
                         {CLOTH, 0x0F0F0F, "cloth", "cloth"},
                         {SHELL, 0x4A4B50, "plastic", "plastic"},
                         {BAND, 0x4A4B50, "plastic", "plastic"},
                         {METAL, 0x9C9CA0, "metal", "kindro_metal_R", "kindro_metal_L"},
                         {ACCENT, 0xFFD800, "accent", "accent"}},
            .placement = PLACEMENT,
            .lightPlacement = PLACEMENT};
}

} // namespace glimmora::tools
