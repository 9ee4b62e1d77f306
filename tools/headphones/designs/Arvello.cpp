// Arvello, the studio flagship: deep oval cups in forged yokes, under a broad, quilted band.

#include "headphones/designs/Design.h"
#include "headphones/designs/Head.h"

#include <cmath>

namespace glimmora::tools {
namespace {

using enum Stuff;

void addCups(Assembly& model, const Mount& mount)
{
    const Outline oval{1.24f};
    model.earPad(mount, 41, 20, oval);
    model.turned(ACCENT, mount.cup, {{20, 36}, {20.5f, 40.4f, 0.6f}, {23, 40.4f}}, oval);
    model.turned(SHELL, mount.cup, {{22.6f, 39}, {22.6f, 41.5f, 1}, {38, 41.5f, 9}, {46, 31, 2}, {46, 28}}, oval);
    model.turned(METAL, mount.cup, {{45, 31}, {48, 29.6f, 0.8f}, {48, 27.4f, 0.8f}, {46.5f, 27}}, oval);
    model.turned(TRIM, mount.cup, {{47, 27.5f}, {50, 14, 12}, {50, 0}}, oval);
    // Without the oval this ring takes the default outline. Both its edges sink to 49, below the
    // trim's face at 50, and its top stands 0.8 proud.
    model.turned(ACCENT, mount.cup, {{49, 7}, {50.8f, 6.6f, 0.5f}, {50.8f, 5, 0.5f}, {49, 4.6f}});
}

void addYokes(Assembly& model, const Mount& mount)
{
    // The hoop is broadest in the middle and slims towards both pivots.
    model.bar(METAL, mount.yoke, hoop(45, 57), 26, towardsEnds({5, 13, 1.6f}, {3.6f, 7, 1.6f}));
    for (const glm::mat4& pivot : mount.pivots) {
        model.turned(METAL, pivot, {{40, 6.6f}, {48, 6.6f, 1}, {48, 3.6f}});
        model.turned(TRIM, pivot, {{47.5f, 4}, {48.8f, 3.6f, 0.5f}, {48.8f, 0}});
    }
    model.turned(TRIM, mount.stem, {{58, 5.5f}, {63, 5.5f}});
    // The collar spans 61 to 66 up the yoke's axis and so hides the end of the band, which addBand
    // puts at 64. Move the two together.
    model.turned(METAL, mount.stem, {{61, 0}, {61, 7, 0.8f}, {66, 7, 0.8f}, {66, 0}});
}

void addBand(Assembly& model, const Mount& mount)
{
    // An odd number of quilts puts a full one, not a seam, at the very top.
    constexpr float TOP = head::CROWN + 16, QUILTS = 7;
    const Path band = arch({{0, TOP}, {48, TOP, 48}, mount.above(108, 44), mount.above(64)});
    // Shares of the path run from -1 at the left end to 1 at the right. An arm is given for the
    // right only and mirrored; the band and its padding span both signs. Metal from 0.82 and trim
    // up to 0.87 overlap, which hides their joint.
    model.arm(METAL, stretch(band, 0.82f, 0.99f), 5, even({3, 15, 1}));
    model.arm(TRIM, stretch(band, 0.775f, 0.87f), 4, even({11, 29, 2.5f, -0.5f}));
    model.arm(ACCENT, stretch(band, 0.752f, 0.758f), 1, even({10.4f, 30, 1, -0.5f}));
    model.band(BAND, stretch(band, -0.735f, 0.735f), 40, towardsEnds({7, 38, 3, 1}, {8, 30, 3, 0.5f}));
    model.band(PADDING, stretch(band, -0.68f, 0.68f), 70, [](float t) {
        // Falls to 0 at the seams, where t * 7 is odd, and the root makes the quilts full and the
        // seams sharp. The cosine is negative on every other quilt, so the root needs its absolute
        // value.
        const float puff = std::sqrt(std::abs(std::cos(t * QUILTS * glm::radians(90.f))));
        const float thickness = (11.5f + 3 * puff) * (1 - 0.4f * t * t);
        // Lift plus half the thickness stays at -1 however far the quilt swells: at the top the
        // thickness is 14.5 and the lift -8.25.
        return Section{thickness, 34 - 8 * t * t + 2 * puff, 6, -1 - thickness / 2};
    });
}

void assemble(Assembly& model)
{
    // All three steps share one mount, so a change of depth or lean moves cups, yokes and band
    // ends together.
    const Mount mount(30, 7);
    addCups(model, mount);
    addYokes(model, mount);
    addBand(model, mount);
}

} // namespace

// Needs a finish for every stuff the pieces use, including CUSHION and CLOTH, which come from
// earPad. Cushion and padding share a part name in the 1000 set, so their colours must stay equal.
Design arvello()
{
    return {.name = "Arvello",
            .assemble = assemble,
            .finishes = {{CUSHION, 0x29282B, "leather001", "leather_01_R", "leather_01_L"},
                         {PADDING, 0x29282B, "leather001", "leather_02"},
                         {CLOTH, 0x121112, "cloth", "fabrik_R", "fabrik_L"},
                         {SHELL, 0x4A4B52, "plastic_01", "shell"},
                         {BAND, 0x4A4B52, "plastic_02", "band"},
                         {TRIM, 0x1E1E22, "plastic_03", "trim"},
                         {METAL, 0xB4B5BA, "metal", "metal"},
                         {ACCENT, 0xFF1418, "accent", "accent"}},
            .placement = {{0, 2, -3}, 0.33f, 180},
            .lightPlacement = {{0, 8, -5}, 0.33f},
            .maps = {{"leather_normals.jpg", Grain::CREASED_LEATHER}, {"metal_normals.jpg", Grain::BRUSHED}},
            .lightMaps = {{"leather1_normals.jpg", Grain::CREASED_LEATHER},
                          {"leather2_normals.jpg", Grain::PEBBLED_LEATHER},
                          {"fabric_normals.jpg", Grain::WEAVE}}};
}

} // namespace glimmora::tools
