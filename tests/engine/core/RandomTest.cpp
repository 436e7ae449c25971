// The engine's shared random source: seeded draws repeat; colours stay in their ranges.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace eng {
namespace {

TEST(RandomTest, ASeedRepeatsItsDrawsAndColoursKeepToTheirRanges) {
    Engine engine;
    Random& random = engine.random();
    random.Seed(7);
    const float a = random.Range(0.0f, 1.0f);
    const int b = random.Range(0, 100);
    random.Seed(7);
    EXPECT_EQ(random.Range(0.0f, 1.0f), a);
    EXPECT_EQ(random.Range(0, 100), b);
    for (int i = 0; i < 200; ++i) {
        const Color c = random.ColorHSV(0, 1, 0.5f, 1, 1, 1);
        const float max = std::max({c.r, c.g, c.b});
        const float min = std::min({c.r, c.g, c.b});
        EXPECT_FLOAT_EQ(max, 1.0f);    // value 1
        EXPECT_LE(min, 0.5f + 1e-5f);  // saturation at least 0.5
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(random.Range(3, 3), 3);  // an empty range gives its start
}

}  // namespace
}  // namespace eng
