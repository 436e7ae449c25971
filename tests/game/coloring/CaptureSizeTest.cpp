// The artwork capture target: the picture's aspect, never more than the picture, never more
// than a square of the screen's longer side.

#include <gtest/gtest.h>

#include "game/coloring/CaptureSize.h"

namespace nb {
namespace {

TEST(CaptureSize, FollowsThePictureUpToTheScreen) {
    struct Case {
        std::int32_t pw, ph, sw, sh;
        PixelSize expected;
    } cases[] = {
        {768, 1024, 1080, 1920, {768, 1024}},  // fits: the picture's own size
        {768, 1024, 540, 960, {720, 960}},     // portrait picture on a portrait screen
        {1024, 768, 540, 960, {960, 720}},     // landscape picture on the same screen
        {16384, 16384, 540, 960, {960, 960}},
        {16384, 1, 540, 960, {960, 1}},  // never below one pixel
        {0, 100, 540, 960, {1, 1}},
        {100, 100, 0, 960, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.pw << " x " << c.ph << " on " << c.sw << " x " << c.sh);
        EXPECT_EQ(CaptureSize(c.pw, c.ph, c.sw, c.sh), c.expected);
    }
}

}  // namespace
}  // namespace nb
