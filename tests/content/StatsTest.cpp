// The figures of numbloom-picture stats on a picture drawn by hand, whose render is known.

#include <gtest/gtest.h>

#include "content/Stats.h"

namespace {

// Checks the measured and printed figures against a 60 x 80 picture small enough to work out by
// hand. Rect builds one shape whose vertices count from its bounds, Picture joins such shapes, and
// each test measures a freshly built picture. Bounds and label points are cut to whole numbers, so
// the hair from x 29.9 to 30.2 gets bounds 29 to 30 and keeps its fractions in vertices at about
// 0.9 and 1.2.
nb::Shape Rect(int colour, float x0, float y0, float x1, float y1) {
    nb::Shape s;
    s.colorIndex = colour;
    s.bounds = nb::Shape::ShapeBounds(static_cast<int>(x0), static_cast<int>(y0),
                                      static_cast<int>(x1), static_cast<int>(y1));
    const float ox = static_cast<float>(s.bounds.minX), oy = static_cast<float>(s.bounds.minY);
    s.vertices = {{x0 - ox, y0 - oy}, {x1 - ox, y0 - oy}, {x1 - ox, y1 - oy}, {x0 - ox, y1 - oy}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    s.numberX = static_cast<int>((x0 + x1) / 2);
    s.numberY = static_cast<int>((y0 + y1) / 2);
    return s;
}

// 60 x 80, rendered 10 times larger: a left block, a hair beside it (3 render pixels), and
// a right region in two pieces whose label is in the lower one.
nb::ShapesData Picture() {
    nb::ShapesData p;
    p.imageWidth = 60;
    p.imageHeight = 80;
    p.colors = {{0, 0, 0, 1}};
    p.shapes.push_back(Rect(0, 0, 0, 29, 80));
    p.shapes.push_back(Rect(0, 29.9f, 0, 30.2f, 80));
    nb::Shape right = Rect(0, 31, 0, 60, 39);
    const nb::Shape upper = Rect(0, 31, 41, 60, 80);
    right.bounds.maxY = 79;
    // The upper piece's vertices count from its own bounds, which start at y 41, so 41 is added to
    // make them count from the joined shape's y 0. Both pieces start at x 31, so x needs no shift.
    for (const eng::Vec2 v : upper.vertices)
        right.vertices.push_back({v.x, v.y + static_cast<float>(upper.bounds.minY)});
    for (const std::uint16_t i : {4, 5, 6, 4, 6, 7}) right.triangles.push_back(i);
    p.shapes.push_back(right);
    return p;
}

TEST(Stats, CountsRegionsUnnumberedCellsNarrowRegionsAndLines) {
    const content::PictureStats s = content::MeasurePicture(Picture(), nullptr);
    EXPECT_EQ(s.renderWidth, 600);
    EXPECT_EQ(s.renderHeight, 800);
    EXPECT_EQ(s.regions, 3);
    // The right shape is one region but two cells, and its label at (45, 19) covers just the
    // first.
    EXPECT_EQ(s.unnumberedCells, 1);
    EXPECT_EQ(s.narrowRegions, 1);
    // Backing: columns 290..298 and 302..309 and the right region's gap of 20 rows.
    EXPECT_NEAR(s.lineShare, (17.0 * 800 + 20.0 * 290) / (600 * 800), 1e-9);
    EXPECT_FALSE(s.hasColourError);
}

TEST(Stats, MeasuresTheColourErrorAgainstTheSourceAtAnySize) {
    struct Case {
        eng::Color32 source;
        int size;
        double error;
    };
    // Black on black gives 0 and white against black gives 100, the full range of lightness. The
    // clear source is white too, but has no visible pixel to compare, so no error is reported.
    for (const Case c : {Case{{0, 0, 0, 255}, 60, 0.0}, Case{{255, 255, 255, 255}, 120, 100.0},
                         Case{{255, 255, 255, 0}, 60, 0.0}}) {
        const eng::Image source(c.size, c.size * 4 / 3, c.source);
        const content::PictureStats s = content::MeasurePicture(Picture(), &source);
        EXPECT_EQ(s.hasColourError, c.source.a > 0);
        EXPECT_NEAR(s.colourError, c.error, 0.01);
    }
}

TEST(Stats, PrintsOneFigureALine) {
    const std::string text = content::FormatStats(content::MeasurePicture(Picture(), nullptr));
    EXPECT_EQ(text,
              "render: 600 x 800 px\n"
              "regions: 3\n"
              "visible cells without a number: 1\n"
              "regions under 4.0 px across: 33.3% (1)\n"
              "line pixels: 4.0%\n");
}

}  // namespace
