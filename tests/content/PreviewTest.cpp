// Previews drawn through the engine's software renderer.

#include <gtest/gtest.h>

#include "content/preview/Preview.h"

namespace {

// 40 x 20 picture: a red square on the left (colour 0) and a blue one on the right (colour
// 1), each 16 x 16 with a 2-pixel black gap around it; labels at their centres.
nb::ShapesData TwoSquares() {
    nb::ShapesData p;
    p.imageWidth = 40;
    p.imageHeight = 20;
    p.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 2; ++i) {
        nb::Shape s;
        s.id = i;
        s.colorIndex = i;
        s.bounds = nb::Shape::ShapeBounds(2 + 20 * i, 2, 17 + 20 * i, 17);
        s.numberX = 10 + 20 * i;
        s.numberY = 10;
        s.numberSize = 120;  // canvas units: 15 per picture pixel here, so half the square
        s.vertices = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        p.shapes.push_back(s);
    }
    return p;
}

TEST(Preview, FilledRegionsShowTheirColoursOnTheBlackBacking) {
    content::PreviewOptions options;
    options.filled = true;
    options.width = 400;  // 10 output pixels per picture pixel
    const auto image = content::RenderPreview(TwoSquares(), options);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->width, 400);
    EXPECT_EQ(image->height, 200);
    EXPECT_EQ(image->At(100, 100), (eng::Color32{255, 0, 0, 255}));
    EXPECT_EQ(image->At(300, 100), (eng::Color32{0, 0, 255, 255}));
    EXPECT_EQ(image->At(200, 100), (eng::Color32{0, 0, 0, 255}));  // the gap
    EXPECT_EQ(image->At(100, 5), (eng::Color32{0, 0, 0, 255}));    // above the squares
}

TEST(Preview, UnfilledRegionsAreWhiteWithTheirNumbersAsTheZoomAllows) {
    content::PreviewOptions options;
    options.width = 400;
    auto darkPixels = [&](const eng::Image& image, int x0, int x1) {
        int dark = 0;
        for (int y = 30; y < 170; ++y)
            for (int x = x0; x < x1; ++x) dark += image.At(x, y).r < 128 ? 1 : 0;
        return dark;
    };
    const auto all = content::RenderPreview(TwoSquares(), options);
    ASSERT_TRUE(all) << all.error();
    EXPECT_EQ(all->At(25, 100), (eng::Color32{255, 255, 255, 255}));
    EXPECT_GT(darkPixels(*all, 30, 170), 100);   // the digit 1
    EXPECT_GT(darkPixels(*all, 230, 370), 100);  // the digit 2

    nb::ShapesData small = TwoSquares();
    small.shapes[1].numberSize = 20;  // below 10 x zoom 6: hidden at full view
    options.zoom = 6;
    const auto fullView = content::RenderPreview(small, options);
    ASSERT_TRUE(fullView) << fullView.error();
    EXPECT_GT(darkPixels(*fullView, 30, 170), 100);
    EXPECT_EQ(darkPixels(*fullView, 230, 370), 0);
}

}  // namespace
