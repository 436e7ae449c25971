// Reading the player's own image: each kind of bad input answered with its own sentence,
// and large images brought down to the compiler's size.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/Downscale.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "game/create/PlayerImage.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

std::vector<std::uint8_t> Png(const eng::Image& image) {
    return eng::EncodePng(image).value();
}
std::vector<std::uint8_t> Jpeg(const eng::Image& image) {
    return eng::EncodeJpeg(image).value();
}
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// An image with something to compile: two colours side by side.
eng::Image TwoColours(int w, int h) {
    eng::Image image(w, h, {200, 40, 40, 255});
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) image.Set(x, y, {40, 40, 200, 255});
    return image;
}

TEST(PlayerImage, EachBadInputHasItsOwnSentence) {
    eng::testing::TempDir dir;
    std::vector<std::uint8_t> cutPng = Png(TwoColours(200, 200));
    cutPng.resize(cutPng.size() / 2);
    std::vector<std::uint8_t> cutJpeg = Jpeg(TwoColours(200, 200));
    cutJpeg.resize(cutJpeg.size() / 3);
    // A PNG header claiming 10,000 x 6,000 pixels: within the decoder's sides, but too many
    // pixels to decode whole; refused before anything is decoded.
    std::vector<std::uint8_t> hugePng = Png(TwoColours(64, 64));
    const std::uint8_t size[8] = {0x00, 0x00, 0x27, 0x10, 0x00, 0x00, 0x17, 0x70};
    std::memcpy(hugePng.data() + 16, size, 8);

    struct Case {
        const char* name;
        std::string content;
        const char* sentence;
        eng::ErrorKind kind;
    };
    using enum eng::ErrorKind;
    const Case cases[] = {
        {"notes.txt", "shopping: milk, eggs", "not an image", kDamaged},
        {"empty.png", "", "not an image", kDamaged},
        {"cut.png", Text(cutPng), "damaged", kDamaged},
        {"cut.jpg", Text(cutJpeg), "damaged", kDamaged},
        {"broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='100", "damaged", kDamaged},
        // Only the SVG renderer knows the size: it is told apart by its error's kind.
        {"vast.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='90000' height='90000'/>",
         "too large", kTooLarge},
        {"narrow.png", Text(Png(TwoColours(63, 500))), "too small", kRefused},
        {"short.jpg", Text(Jpeg(TwoColours(500, 63))), "too small", kRefused},
        {"strip.png", Text(Png(TwoColours(16000, 64))), "long and narrow", kRefused},
        {"huge.png", Text(hugePng), "too large", kTooLarge},
        {"clear.png", Text(Png(eng::Image(100, 100, {255, 0, 0, 0}))), "fully transparent",
         kRefused},
        {"faint.png", Text(Png(eng::Image(100, 100, {255, 0, 0, 127}))), "fully transparent",
         kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir.Write(c.name, c.content);
        eng::Result<eng::Image> read = ReadPlayerImage(path.string());
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.sentence), std::string::npos) << read.error();
        EXPECT_EQ(read.kind(), c.kind) << eng::ErrorKindName(read.kind());
        // One sentence for the player: no path, no library text.
        EXPECT_EQ(read.error().find(dir.Path().string()), std::string::npos) << read.error();
        EXPECT_EQ(read.error().back(), '.');
    }
    // A file too large to read whole is refused before it is read (a sparse file: no disk).
    const std::filesystem::path vast = dir.Write("vast.jpg", Text(Jpeg(TwoColours(200, 200))));
    std::filesystem::resize_file(vast, 300u * 1024u * 1024u);
    eng::Result<eng::Image> tooLarge = ReadPlayerImage(vast.string());
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error().find("too large"), std::string::npos) << tooLarge.error();

    eng::Result<eng::Image> gone = ReadPlayerImage((dir / "moved-away.jpg").string());
    ASSERT_FALSE(gone);
    EXPECT_NE(gone.error().find("no longer there"), std::string::npos) << gone.error();
    EXPECT_EQ(gone.kind(), eng::ErrorKind::kNotFound);
}

TEST(PlayerImage, LargeImagesAreBroughtDownToTheCompilersSize) {
    eng::testing::TempDir dir;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int width, height;
    };
    static_assert(content::kImportLongSide == 2048);
    const Case cases[] = {
        // A 12-megapixel photo: decoded at a reduced scale, then averaged down.
        {"photo.jpg", Jpeg(TwoColours(4000, 3000)), 2048, 1536},
        // Above the 25 million pixels the compiler takes from a file of its own.
        {"camera.jpg", Jpeg(TwoColours(6400, 4800)), 2048, 1536},
        {"tall.png", Png(TwoColours(1000, 3000)), 683, 2048},
        {"small.png", Png(TwoColours(300, 200)), 300, 200},
        {"edge.png", Png(TwoColours(64, 64)), 64, 64},
        {"drawing.svg",
         {},  // filled below
         120,
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='90'>"
            "<rect width='60' height='90' fill='#c03030'/>"
            "<rect x='60' width='60' height='90' fill='#3030c0'/></svg>";
        const std::filesystem::path path = dir.Write(c.name, c.bytes.empty() ? svg : Text(c.bytes));
        eng::Result<eng::Image> read = ReadPlayerImage(path.string());
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read->width, c.width);
        EXPECT_EQ(read->height, c.height);
        // Left red, right blue, as drawn.
        const eng::Color32 left = read->At(2, c.height / 2);
        const eng::Color32 right = read->At(c.width - 3, c.height / 2);
        EXPECT_GT(left.r, left.b);
        EXPECT_LT(right.r, right.b);
    }
}

}  // namespace
}  // namespace nb
