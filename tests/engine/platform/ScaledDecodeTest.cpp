// Decoding an image at the size it is shown: JPEGs at libjpeg-turbo's scales.

#include <gtest/gtest.h>

#include "engine/platform/ImageCodec.h"

namespace eng {
namespace {

// The scales are eighths of the full size, and both sides must reach the minimum. For 200 x 256,
// 2/8 gives 192 x 256, too narrow, so 3/8 gives 288 x 384.
TEST(ScaledDecodeTest, AJpegDecodesAtTheSmallestScaleThatCoversTheSizeAsked) {
    const auto jpeg = EncodeJpeg(Image(768, 1024, {90, 160, 200, 255}));
    ASSERT_TRUE(jpeg.ok());
    struct Case {
        int minWidth, minHeight, width, height;
    };
    // A minimum of 0 x 0 asks for the full size, 2000 x 2000 is not scaled up, and 1 x 1 stops at
    // 1/8, 96 x 128.
    for (const Case& c : {Case{192, 256, 192, 256}, Case{200, 256, 288, 384}, Case{0, 0, 768, 1024},
                          Case{2000, 2000, 768, 1024}, Case{1, 1, 96, 128}}) {
        SCOPED_TRACE(std::to_string(c.minWidth) + " x " + std::to_string(c.minHeight));
        const auto image = DecodeImageAtLeast(*jpeg, c.minWidth, c.minHeight);
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
    }
    const auto png = EncodePng(Image(64, 32, {1, 2, 3, 255}));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(DecodeImageAtLeast(*png, 8, 8)->width, 64);  // PNGs decode whole
}

}  // namespace
}  // namespace eng
