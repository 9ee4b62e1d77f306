/*
 * Checks value mappings against figures worked out by hand: named easing curves, a linear ramp,
 * and an easing node with a ramp appended. The first two tests take curves and ramps alone. The
 * last chains them, so its figures depend on both the curve and the ramp.
 */
#include "support/AppTest.h"
#include "toolkit/animation/EasingNode.h"
#include "toolkit/animation/LinearMapNode.h"

namespace glimmora {
namespace {

using RemapGraphTest = AppTest;

TEST_F(RemapGraphTest, EachNamedKernelIsItsPolynomial)
{
    // From t⁵ down to t.
    const std::pair<const char*, std::array<double, 5>> curves[] = {
        {"no easing", {0, 0, 0, 0, 1}},
        {"in-out cubic", {5, -20, 28, -17, 5}},
        {"in-out quintic", {6, -15, 10, 0, 0}},
        {"in quintic", {1, 0, 0, 0, 0}},
        {"in quartic", {0, 1, 0, 0, 0}},
        {"in cubic", {0, 0, 1, 0, 0}},
        {"in quadratic", {0, 0, 0, 1, 0}},
        {"out quintic", {1, -5, 10, -10, 5}},
        {"out quartic", {0, -1, 4, -6, 4}},
        {"out cubic", {0, 0, 1, -3, 3}},
        {"out-in cubic", {0, 0, 4, -6, 3}},
        {"out-in quartic", {0, 0, 6, -9, 4}},
        {"back in cubic", {0, 0, 4, -3, 0}},
        {"back in quartic", {0, 2, 2, -3, 0}},
        {"out back cubic", {0, 0, 4, -9, 6}},
        {"out back quartic", {0, -2, 10, -15, 8}},
        {"out elastic (small)", {33, -106, 126, -67, 15}},
        {"out elastic (big)", {56, -175, 200, -100, 20}},
        {"in elastic (small)", {33, -59, 32, -5, 0}},
        {"in elastic (big)", {56, -105, 60, -10, 0}},
    };
    for (const auto& [name, coefficients] : curves) {
        const EasingKernel* kernel = EasingKernel::get_easing_kernel(name);
        ASSERT_TRUE(kernel) << name;
        // Five rounds of add and multiply leave no constant term, so each expected curve passes
        // through 0. The 1.5 checks that a kernel runs on unclamped: "in quadratic" must give
        // 2.25.
        for (const double t : {0.3, 0.8, 1.5}) {
            double expected = 0;
            for (const double coefficient : coefficients)
                expected = (expected + coefficient) * t;
            EXPECT_NEAR(kernel->remap(t), expected, 1e-9) << name;
        }
    }
    EXPECT_FALSE(EasingKernel::get_easing_kernel("In Cubic"));
}

TEST_F(RemapGraphTest, ARampRestsRisesAndRests)
{
    struct Case {
        double start, length, value, mapped;
    };
    // A length that runs past 1 counts only up to 1: from 0.5 with length 3, 0.75 gives 0.25 / 0.5
    // = 0.5.
    const Case cases[] = {{0.25, 0.5, 0.1, 0},  {0.25, 0.5, 0.25, 0}, {0.25, 0.5, 0.5, 0.5}, {0.25, 0.5, 0.75, 1},
                          {0.25, 0.5, 0.9, 1},  {0.5, 3, 0.75, 0.5},  {0.5, 0, 0.25, 0.5},   {0, 1, 1.5, 1.5},
                          {0.25, 0.5, -0.5, 0}, {2, 1, 0.5, 0.5}};
    LinearMapNode map;
    for (const Case& c : cases) {
        map.setRamp(c.start, c.length);
        EXPECT_DOUBLE_EQ(map.remap(c.value), c.mapped) << c.start << ", " << c.length << " at " << c.value;
    }

    // This ramp would map 0.3 to 0. The 0.3 expected below means that a refused ramp leaves values
    // unchanged instead of keeping the earlier one.
    map.setRamp(0.5, 0.25);
    EXPECT_THROW(map.setRamp(std::nan(""), 1), std::invalid_argument);
    EXPECT_DOUBLE_EQ(map.remap(0.3), 0.3);
}

TEST_F(RemapGraphTest, AnEasingNodeShapesWhatFollowsIt)
{
    EasingNode node;
    node.setEasing(EasingKernel::IN_QUADRATIC);
    // With nothing appended the node gives 0, not the curve's 0.25.
    EXPECT_EQ(node.remap(0.5), 0);
    EXPECT_THROW(node.setEasing("wobble"), std::invalid_argument);

    const auto ramp = std::make_shared<LinearMapNode>();
    ramp->setRamp(0.5, 0.5);
    node.append(ramp);
    EXPECT_EQ(ramp->prev(), &node);
    // The ramp turns 3 / 4 into 0.5 and the curve squares it. Ease-out mirrors this: 1 - 0.25 =
    // 0.75. The refused name has therefore left the quadratic curve set.
    EXPECT_NEAR(node.remap_ease_in(3, 0, 1, 4), 0.25, 1e-12);
    EXPECT_NEAR(node.remap_ease_out(1, 0, 1, 4), 0.75, 1e-12);
}

} // namespace
} // namespace glimmora
