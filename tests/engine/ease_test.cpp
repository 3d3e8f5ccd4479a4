// The 31 ease curves against reference values from their closed-form formulas
// (computed apart from the code, in double precision), and the numbering that scene
// data relies on.
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

// Order matters: values[p] in each row below belongs to kPoints[p], so a point added or moved here
// needs the same change in all 31 rows. 0.1f and 0.95f are not exact in binary, but their error,
// about 1e-8, is far below the test's tolerance.
constexpr std::array<float, 7> kPoints = {0.f, 0.1f, 0.25f, 0.5f, 0.75f, 0.95f, 1.f};

// One row of expected results. The curve is stored although the rows are in enum order, so that
// the test can prove that order instead of assuming it.
struct Reference {
    Ease ease;
    std::array<double, 7> values; // at kPoints
};

// Back: overshoot 1.70158 (x 1.525 for in-out). Elastic: period 0.3 (0.45 for in-out).
// Expo: exactly 0 at t = 0 and 1 at t = 1.
const Reference kReferences[] = {
    {Ease::Linear, {0.0000000, 0.1000000, 0.2500000, 0.5000000, 0.7500000, 0.9500000, 1.0000000}},
    {Ease::InSine, {0.0000000, 0.0123117, 0.0761205, 0.2928932, 0.6173166, 0.9215409, 1.0000000}},
    {Ease::OutSine, {0.0000000, 0.1564345, 0.3826834, 0.7071068, 0.9238795, 0.9969173, 1.0000000}},
    {Ease::InOutSine, {0.0000000, 0.0244717, 0.1464466, 0.5000000, 0.8535534, 0.9938442, 1.0000000}},
    {Ease::InQuad, {0.0000000, 0.0100000, 0.0625000, 0.2500000, 0.5625000, 0.9025000, 1.0000000}},
    {Ease::OutQuad, {0.0000000, 0.1900000, 0.4375000, 0.7500000, 0.9375000, 0.9975000, 1.0000000}},
    {Ease::InOutQuad, {0.0000000, 0.0200000, 0.1250000, 0.5000000, 0.8750000, 0.9950000, 1.0000000}},
    {Ease::InCubic, {0.0000000, 0.0010000, 0.0156250, 0.1250000, 0.4218750, 0.8573750, 1.0000000}},
    {Ease::OutCubic, {0.0000000, 0.2710000, 0.5781250, 0.8750000, 0.9843750, 0.9998750, 1.0000000}},
    {Ease::InOutCubic, {0.0000000, 0.0040000, 0.0625000, 0.5000000, 0.9375000, 0.9995000, 1.0000000}},
    {Ease::InQuart, {0.0000000, 0.0001000, 0.0039062, 0.0625000, 0.3164062, 0.8145062, 1.0000000}},
    {Ease::OutQuart, {0.0000000, 0.3439000, 0.6835938, 0.9375000, 0.9960938, 0.9999938, 1.0000000}},
    {Ease::InOutQuart, {0.0000000, 0.0008000, 0.0312500, 0.5000000, 0.9687500, 0.9999500, 1.0000000}},
    {Ease::InQuint, {0.0000000, 0.0000100, 0.0009766, 0.0312500, 0.2373047, 0.7737809, 1.0000000}},
    {Ease::OutQuint, {0.0000000, 0.4095100, 0.7626953, 0.9687500, 0.9990234, 0.9999997, 1.0000000}},
    {Ease::InOutQuint, {0.0000000, 0.0001600, 0.0156250, 0.5000000, 0.9843750, 0.9999950, 1.0000000}},
    {Ease::InExpo, {0.0000000, 0.0019531, 0.0055243, 0.0312500, 0.1767767, 0.7071068, 1.0000000}},
    {Ease::OutExpo, {0.0000000, 0.5000000, 0.8232233, 0.9687500, 0.9944757, 0.9986189, 1.0000000}},
    {Ease::InOutExpo, {0.0000000, 0.0019531, 0.0156250, 0.5000000, 0.9843750, 0.9990234, 1.0000000}},
    {Ease::InCirc, {0.0000000, 0.0050126, 0.0317542, 0.1339746, 0.3385622, 0.6877501, 1.0000000}},
    {Ease::OutCirc, {0.0000000, 0.4358899, 0.6614378, 0.8660254, 0.9682458, 0.9987492, 1.0000000}},
    {Ease::InOutCirc, {0.0000000, 0.0101021, 0.0669873, 0.5000000, 0.9330127, 0.9974937, 1.0000000}},
    {Ease::InBack, {0.0000000, -0.0143142, -0.0641366, -0.0876975, 0.1825903, 0.7805912, 1.0000000}},
    {Ease::OutBack, {0.0000000, 0.4088280, 0.8174097, 1.0876975, 1.0641366, 1.0039163, 1.0000000}},
    {Ease::InOutBack, {0.0000000, -0.0375186, -0.0996818, 0.5000000, 1.0996818, 1.0111771, 1.0000000}},
    {Ease::InElastic, {0.0000000, 0.0019531, -0.0055243, -0.0156250, 0.0883883, 0.3535534, 1.0000000}},
    {Ease::OutElastic, {0.0000000, 1.2500000, 0.9116117, 1.0156250, 1.0055243, 0.9993095, 1.0000000}},
    {Ease::InOutElastic, {0.0000000, 0.0003392, 0.0119694, 0.5000000, 0.9880306, 0.9990234, 1.0000000}},
    {Ease::InBounce, {0.0000000, 0.0118750, 0.0273438, 0.2343750, 0.5273438, 0.9810937, 1.0000000}},
    {Ease::OutBounce, {0.0000000, 0.0756250, 0.4726562, 0.7656250, 0.9726562, 0.9845312, 1.0000000}},
    {Ease::InOutBounce, {0.0000000, 0.0300000, 0.1171875, 0.5000000, 0.8828125, 0.9940625, 1.0000000}},
};

} // namespace

TEST(Ease, EveryCurveMatchesItsReferenceValues) {
    // Stops the test when a curve has no row or a row no curve; otherwise the loop could read past
    // the end of the table.
    ASSERT_EQ(std::size(kReferences), static_cast<size_t>(EaseCount));
    for (int i = 0; i < EaseCount; ++i) {
        const Reference& r = kReferences[i];
        // Together with the size check this proves that each curve from 0 to EaseCount - 1 has its
        // row exactly once. A duplicated row would otherwise leave another curve untested.
        ASSERT_EQ(static_cast<int>(r.ease), i) << "table out of order at " << i;
        // The tolerance of 2e-6 leaves room for single-precision arithmetic and for the table's
        // rounding to seven decimals.
        for (size_t p = 0; p < kPoints.size(); ++p)
            EXPECT_NEAR(EvaluateEase(r.ease, kPoints[p]), r.values[p], 2e-6)
                << EaseName(r.ease) << " at t = " << kPoints[p];
    }
}

TEST(Ease, EndsAreExactAndTimeOutsideTheRangeClamps) {
    for (int i = 0; i < EaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        // Compared exactly, not within a tolerance: a value blended from start to target by this
        // factor must not stop a hair short of the target.
        EXPECT_EQ(EvaluateEase(e, 0.f), 0.f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.f), 1.f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.f) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 3.f), 1.f) << EaseName(e);
        // NaN fails every ordered comparison, so a clamp made only of t < 0 and t > 1 tests would
        // let it through; the result has to be 0 all the same.
        EXPECT_EQ(EvaluateEase(e, std::numeric_limits<float>::quiet_NaN()), 0.f) << EaseName(e);
    }
}

// The stretches next to the ends, where a library's shortcuts show: exponential curves
// carry a 2^-10 step at their ends, elastic ones must not snap to the end early.
TEST(Ease, CurvesFollowTheirFormulasRightNextToTheEnds) {
    struct Case {
        Ease ease;
        float t;
        double expected;
    };
    // InExpo at 0.0005 is 2^(10 * (0.0005 - 1)), about 0.00098, though t = 0 gives exactly 0: that
    // step belongs to the curve. OutElastic at 0.9995 is still 0.00048 above 1, some 240 times the
    // tolerance, so snapping to 1 early fails here.
    const Case cases[] = {
        {Ease::InElastic, 0.9995f, 0.9964856},    {Ease::OutElastic, 0.0005f, 0.0035144},
        {Ease::OutElastic, 0.9995f, 1.0004811},   {Ease::InOutElastic, 0.9995f, 0.9999079},
        {Ease::InOutElastic, 0.0005f, 0.0000921}, {Ease::InExpo, 0.0005f, 0.0009800},
        {Ease::OutExpo, 0.9995f, 0.9990200},      {Ease::InOutExpo, 0.9995f, 0.9995083},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-6) << EaseName(c.ease) << " at t = " << c.t;
}

// Linear is 0, then each family takes three numbers in the order In, Out, InOut. Family k, counted
// from Sine at k = 0, starts at 1 + 3k: Expo is k = 5, so InExpo is 16. A curve inserted anywhere
// but at the end would shift the numbers after it.
TEST(Ease, NumberingFollowsTheFamilyOrder) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 0);
    EXPECT_EQ(static_cast<int>(Ease::InSine), 1);
    EXPECT_EQ(static_cast<int>(Ease::InOutSine), 3);
    EXPECT_EQ(static_cast<int>(Ease::InQuad), 4);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 5);
    EXPECT_EQ(static_cast<int>(Ease::InExpo), 16);
    EXPECT_EQ(static_cast<int>(Ease::InBack), 22);
    EXPECT_EQ(static_cast<int>(Ease::InElastic), 25);
    EXPECT_EQ(static_cast<int>(Ease::InBounce), 28);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 30);
    EXPECT_EQ(EaseFromIndex(23), Ease::OutBack);
    // 31 is one past the last curve. An index out of range on either side gives Linear, not
    // DefaultEase, which is OutQuad.
    EXPECT_EQ(EaseFromIndex(31), Ease::Linear);
    EXPECT_EQ(EaseFromIndex(-1), Ease::Linear);
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}
