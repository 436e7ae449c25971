// Bringing large sources down to the import size: the fitted sizes, block averages and
// transparent pixels that do not darken the colour.

#include <gtest/gtest.h>

#include "content/Downscale.h"

namespace {

TEST(Downscale, FitsTheLongerSideAndKeepsTheAspect) {
    const struct {
        int w, h, longSide, fitW, fitH;
    } cases[] = {
        {4000, 3000, 2048, 2048, 1536}, {3000, 4000, 2048, 1536, 2048},
        {4096, 4096, 2048, 2048, 2048}, {5000, 3, 2048, 2048, 1},
        {2048, 1000, 2048, 2048, 1000}, {100, 50, 2048, 100, 50},
        {4001, 2999, 1000, 1000, 750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const eng::Image image(c.w, c.h, {10, 20, 30, 255});
        const eng::Image fitted = content::DownscaleToFit(image, c.longSide);
        EXPECT_EQ(fitted.width, c.fitW);
        EXPECT_EQ(fitted.height, c.fitH);
        EXPECT_EQ(fitted.At(fitted.width - 1, fitted.height - 1), (eng::Color32{10, 20, 30, 255}));
        if (c.w == c.fitW && c.h == c.fitH) {
            EXPECT_EQ(fitted.rgba, image.rgba);
        }
    }
}

TEST(Downscale, AveragesEachBlockWeightedByAlpha) {
    // 4 x 2 to 2 x 1: the left block averages two greys and two whites; the right block holds
    // one opaque red and three transparent white pixels, which leave its colour red and make
    // it a quarter opaque.
    eng::Image image(4, 2, {255, 255, 255, 0});
    image.Set(0, 0, {100, 100, 100, 255});
    image.Set(1, 0, {255, 255, 255, 255});
    image.Set(0, 1, {100, 100, 100, 255});
    image.Set(1, 1, {255, 255, 255, 255});
    image.Set(3, 1, {200, 10, 10, 255});
    const eng::Image fitted = content::DownscaleToFit(image, 2);
    ASSERT_EQ(fitted.width, 2);
    ASSERT_EQ(fitted.height, 1);
    EXPECT_EQ(fitted.At(0, 0), (eng::Color32{178, 178, 178, 255}));  // 177.5 rounds up
    EXPECT_EQ(fitted.At(1, 0), (eng::Color32{200, 10, 10, 64}));     // 63.75 rounds up

    const eng::Image clear = content::DownscaleToFit(eng::Image(8, 8, {50, 60, 70, 0}), 4);
    EXPECT_EQ(clear.At(2, 2), (eng::Color32{0, 0, 0, 0}));
}

}  // namespace
