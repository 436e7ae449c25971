// PNG and JPEG encoding and decoding: exact PNG round trips, row order against files made
// by another encoder, JPEG's dropped alpha, and damaged input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/platform/ImageCodec.h"

namespace eng {
namespace {

// A 2 x 2 RGBA PNG written by hand (zlib + CRC), rows top-down:
// red, green / blue, white at alpha 128.
const std::vector<std::uint8_t> kRgbaPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d,
    0x24, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
    0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49, 0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A 1 x 2 8-bit greyscale PNG: 100 on top, 200 below.
const std::vector<std::uint8_t> kGreyPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00,
    0x00, 0xbc, 0xea, 0xe9, 0xfb, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x48, 0x61, 0x38, 0x01, 0x00, 0x01, 0xf8, 0x01, 0x2d, 0xf7, 0x53, 0xdc,
    0x76, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A picture whose rows and columns all differ, with varied alpha.
Image Gradient(int w, int h) {
    // Both sides must be at least 2, because the red and green ramps divide by w - 1 and h - 1.
    // For w = 37, column 0 gives red 0, column 1 gives 255 / 36 = 7 and column 36 gives 255. Alpha
    // runs from 255 down to 56 at the lowest, so no pixel is fully transparent.
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 255 / (w - 1)),
                       static_cast<std::uint8_t>(y * 255 / (h - 1)),
                       static_cast<std::uint8_t>((x + y) % 256),
                       static_cast<std::uint8_t>(255 - (x * 7 + y) % 200)});
    return image;
}

TEST(ImageCodec, DecodesPngFilesTopRowFirstInRgba) {
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>* bytes;
        int width, height;
        std::vector<Color32> pixels;  // row by row, top first
    };
    // The grey case has one channel in the file and must come out with red, green and blue equal
    // and alpha 255.
    const Case cases[] = {
        {"rgba",
         &kRgbaPng,
         2,
         2,
         {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}}},
        {"grey", &kGreyPng, 1, 2, {{100, 100, 100, 255}, {200, 200, 200, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = DecodeImage(*c.bytes);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, c.width);
        ASSERT_EQ(image->height, c.height);
        // The index runs along the rows: in the 2 x 2 picture i = 2 is column 0, row 1, which must
        // be the blue pixel. A decoder that returned the bottom row first would give red there.
        for (int i = 0; i < c.width * c.height; ++i)
            EXPECT_EQ(image->At(i % c.width, i / c.width), c.pixels[static_cast<size_t>(i)])
                << "pixel " << i;
    }
}

TEST(ImageCodec, PngRoundTripIsExactAtEveryLevel) {
    // The sides differ, so swapped width and height cannot go unnoticed.
    const Image source = Gradient(37, 23);
    // PNG is lossless, so the level may change the size of the file but not one byte of the
    // pixels.
    for (int level : {0, 1, 9}) {
        SCOPED_TRACE(level);
        const auto png = EncodePng(source, level);
        ASSERT_TRUE(png);
        EXPECT_TRUE(LooksLikePng(*png));
        const auto back = DecodeImage(*png);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, source.width);
        EXPECT_EQ(back->height, source.height);
        EXPECT_EQ(back->rgba, source.rgba);
    }
}

TEST(ImageCodec, JpegRoundTripKeepsColoursAndRowsAndDecodesOpaque) {
    // Top half red, bottom half blue, half transparent: JPEG drops the alpha.
    Image source(32, 32, {0, 0, 255, 128});
    // Rows 0 to 15 become red and the rest keep the blue fill, which makes a vertical flip
    // visible.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) source.Set(x, y, {255, 0, 0, 128});
    const auto jpeg = EncodeJpeg(source, 90);
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(LooksLikeJpeg(*jpeg));
    const auto back = DecodeImage(*jpeg);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 32);
    ASSERT_EQ(back->height, 32);
    // JPEG is lossy, so each colour channel may be off by up to 12. Alpha is left out here and
    // checked exactly below.
    const auto near = [](Color32 got, Color32 want) {
        return std::abs(got.r - want.r) <= 12 && std::abs(got.g - want.g) <= 12 &&
               std::abs(got.b - want.b) <= 12;
    };
    // Rows 4 and 28 lie well away from the edge between the colours at row 16, where compression
    // can blend red and blue.
    EXPECT_TRUE(near(back->At(8, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(near(back->At(8, 28), {0, 0, 255, 255}));
    // Alpha is the fourth byte of each pixel, so the loop starts at 3 and steps by 4, covering all
    // 32 * 32 = 1024 pixels.
    for (size_t i = 3; i < back->rgba.size(); i += 4) ASSERT_EQ(back->rgba[i], 255);
}

TEST(ImageCodec, LowerJpegQualityGivesSmallerFiles) {
    const Image source = Gradient(64, 64);
    const auto high = EncodeJpeg(source, 95);
    const auto low = EncodeJpeg(source, 20);
    ASSERT_TRUE(high && low);
    EXPECT_LT(low->size(), high->size());
}

TEST(ImageCodec, RefusesEmptyImagesAndUnreadableBytesWithTheReason) {
    EXPECT_EQ(EncodePng(Image{}).error(), "PNG encode: empty or inconsistent image");
    EXPECT_EQ(EncodeJpeg(Image{}).error(), "JPEG encode: empty or inconsistent image");

    // The first 40 bytes still identify the file as a PNG, so the failure has to come from the PNG
    // decoder and carry its prefix.
    std::vector<std::uint8_t> truncated(kRgbaPng.begin(), kRgbaPng.begin() + 40);
    std::vector<std::uint8_t> badCrc = kRgbaPng;
    // The length stays the same and one byte has all its bits flipped, so this case tests damaged
    // content where the one above tests missing content.
    badCrc[50] ^= 0xff;  // inside the IDAT data
    const std::vector<std::uint8_t> notAnImage = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    // Enough to be taken for a JPEG, but it ends before there is any picture to decode.
    const std::vector<std::uint8_t> jpegHeaderOnly = {0xff, 0xd8, 0xff, 0xe0, 0x00};
    const struct {
        const std::vector<std::uint8_t>* bytes;
        const char* step;
    } broken[] = {{&truncated, "PNG decode: "},
                  {&badCrc, "PNG decode: "},
                  {&notAnImage, "image decode: "},
                  {&jpegHeaderOnly, "JPEG decode: "}};
    for (const auto& c : broken) {
        const auto image = DecodeImage(*c.bytes);
        ASSERT_FALSE(image) << c.step;
        EXPECT_TRUE(image.error().starts_with(c.step)) << image.error();
        // The message must be longer than its prefix, so a bare "PNG decode: " does not pass as a
        // reason.
        EXPECT_GT(image.error().size(), std::string_view(c.step).size()) << "no reason given";
    }
    EXPECT_EQ(DecodeImage(notAnImage).error(), "image decode: neither a PNG nor a JPEG file");
    EXPECT_FALSE(DecodeImage({}));
}

}  // namespace
}  // namespace eng
