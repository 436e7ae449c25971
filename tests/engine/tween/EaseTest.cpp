/*
 * Checks EaseValue, which maps a time from 0 to 1 to a blend factor, in two ways: against values
 * worked out by hand, and by sampling whole curves in small steps. The sampling finds what single
 * points miss, such as gaps between pieces, the depth of an overshoot or an extra turn. The tests
 * share no state but the list of eases.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Written out by hand, so a new ease gets the end point, clamping and jump checks only once it is
// added here.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                              Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                              Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                              Ease::InOutBack, Ease::Flash};

struct Known {
    Ease ease;
    float t;
    float value;
};

TEST(Ease, KnownValues) {
    // Worked example for in-back at 0.5: t * t * ((s + 1) * t - s) = 0.25 * (1.35079 - 1.70158) =
    // -0.0876975.
    const Known cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        // Penner's back curves with s = 1.70158 (in-out: s * 1.525).
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::Flash, kFlashRise / 2, 0.75f},  // out-quad rise over the first part
        {Ease::Flash, kFlashRise, 1.0f},
        {Ease::Flash, (1 + kFlashRise) / 2, 1 - kFlashDip},  // bottom of the dip
    };
    for (const Known& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at t = " << c.t;
}

TEST(Ease, EveryCurveRunsFromExactlyZeroToExactlyOneWithoutJumps) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);  // clamped
        EXPECT_EQ(EaseValue(e, 7.0f), 1.0f);
        // Comparisons with NaN are false, so a plain range test can let it through; it has to come
        // out as the start value.
        EXPECT_EQ(EaseValue(e, nan), 0.0f);
        // Piecewise curves must join up: no step between close samples is large.
        float previous = 0;
        float largestStep = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float v = EaseValue(e, static_cast<float>(i) / 1000);
            largestStep = std::max(largestStep, std::abs(v - previous));
            previous = v;
        }
        // Steps are 0.001 apart, so this allows an average slope of up to 10 between samples. The
        // steepest back curve, in-out at its middle, has slope 3 + 2.595, or about 0.0056 a step.
        EXPECT_LT(largestStep, 0.01f);
    }
}

// The overshoot 1.70158 is the one that carries a back ease 10% past its range.
TEST(Ease, BackEasesOvershootByTenPercent) {
    float inMin = 1, outMax = 0, inOutMin = 1, inOutMax = 0;
    for (int i = 0; i <= 10000; ++i) {
        const float t = static_cast<float>(i) / 10000;
        inMin = std::min(inMin, EaseValue(Ease::InBack, t));
        outMax = std::max(outMax, EaseValue(Ease::OutBack, t));
        inOutMin = std::min(inOutMin, EaseValue(Ease::InOutBack, t));
        inOutMax = std::max(inOutMax, EaseValue(Ease::InOutBack, t));
    }
    EXPECT_NEAR(inMin, -0.1f, 1e-3f);
    EXPECT_NEAR(outMax, 1.1f, 1e-3f);
    // Each half of in-out is scaled by 0.5, which the factor 1.525 on s makes up for: the low
    // point is about -0.2003 / 2 = -0.10015, near t = 0.24, hence the tolerance.
    EXPECT_NEAR(inOutMin, -0.1f, 1e-3f);
    EXPECT_NEAR(inOutMax, 1.1f, 1e-3f);
}

TEST(Ease, FlashRisesDipsOnceAndReturnsWithinRange) {
    float previous = 0;
    int directionChanges = 0;
    float previousStep = 1;
    for (int i = 1; i <= 1000; ++i) {
        const float v = EaseValue(Ease::Flash, static_cast<float>(i) / 1000);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float step = v - previous;
        // Flat steps are skipped and the last real direction is kept, so a level stretch at a peak
        // or in the dip neither hides a turn nor counts as one. Starting previousStep at 1 keeps
        // the first rise from counting.
        if (step != 0 && previousStep != 0 && (step > 0) != (previousStep > 0)) ++directionChanges;
        if (step != 0) previousStep = step;
        previous = v;
    }
    EXPECT_EQ(directionChanges, 2);  // up, down into the dip, up again
}

}  // namespace
}  // namespace eng
