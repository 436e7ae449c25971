// Building one shape from a traced outline: the vertex limit, thin regions, labels and
// number sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/Check.h"
#include "content/MeshContains.h"
#include "content/NumberSize.h"
#include "content/ShapeBuilder.h"

namespace {

// A disc of radius r around (cx, cy) with a wavy edge of n points.
content::TracedRegion WavyDisc(double cx, double cy, double r, int n) {
    content::TracedRegion region;
    region.colour = 0;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double rr = r + 1.5 * std::sin(a * 40);
        region.outer.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return region;
}

nb::ShapesData OneShapePicture(const nb::Shape& s, int w, int h) {
    nb::ShapesData p;
    p.imageWidth = w;
    p.imageHeight = h;
    p.colors = {{1, 0, 0, 1}};
    p.shapes = {s};
    return p;
}

TEST(ShapeBuilder, SimplifiesAShapeThatWouldExceedTheVertexLimit) {
    content::GeosContext geos;
    content::ShapeBuildStats stats;
    content::ShapeBuildOptions options{200, 200, 1.0};
    const content::TracedRegion region = WavyDisc(100, 100, 60, 2000);
    const auto full = content::BuildShapes(geos, region, options, stats);
    ASSERT_EQ(full.size(), 1u);
    ASSERT_GT(full[0].vertices.size(), 300u);
    EXPECT_EQ(stats.simplified, 0);

    options.maxVertices = 300;
    const auto limited = content::BuildShapes(geos, region, options, stats);
    ASSERT_EQ(limited.size(), 1u);
    EXPECT_LE(limited[0].vertices.size(), 300u);
    EXPECT_EQ(stats.simplified, 1);
    EXPECT_TRUE(content::CheckPicture(OneShapePicture(limited[0], 200, 200)).empty());
}

TEST(ShapeBuilder, ShrinksByTheGivenAmountAndLeavesHolesOpen) {
    content::GeosContext geos;
    content::ShapeBuildStats stats;
    content::TracedRegion square;
    square.outer = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    square.holes = {{{20, 20}, {40, 20}, {40, 40}, {20, 40}}};
    const auto shapes = content::BuildShapes(geos, square, {60, 60, 2.0}, stats);
    ASSERT_EQ(shapes.size(), 1u);
    const nb::Shape* shape = &shapes[0];
    EXPECT_EQ(shape->bounds, nb::Shape::ShapeBounds(12, 12, 47, 47));
    struct Probe {
        float x, y;
        bool inside;
    };
    for (const Probe p : {Probe{15, 15, true}, Probe{11, 30, false}, Probe{30, 30, false},
                          Probe{19, 30, false}, Probe{17, 30, true}, Probe{48.5f, 48.5f, false}}) {
        EXPECT_EQ(content::ShapeContains(*shape, p.x, p.y), p.inside) << p.x << ", " << p.y;
    }
    // The label sits in the ring, not in the hole.
    EXPECT_TRUE(content::ShapeContains(*shape, float(shape->numberX), float(shape->numberY)));
}

TEST(ShapeBuilder, ARegionTooThinForTheShrinkIsShrunkLessRatherThanLost) {
    content::GeosContext geos;
    content::ShapeBuildStats stats;
    content::TracedRegion strip;
    strip.outer = {{0, 10}, {80, 10}, {80, 12}, {0, 12}};  // two pixels high
    const auto shapes = content::BuildShapes(geos, strip, {80, 40, 1.5}, stats);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(stats.shrunkLess, 1);
    EXPECT_TRUE(content::CheckPicture(OneShapePicture(shapes[0], 80, 40)).empty());
}

TEST(ShapeBuilder, ClipsOutlinesToThePicture) {
    content::GeosContext geos;
    content::ShapeBuildStats stats;
    content::TracedRegion beyond;
    beyond.outer = {{-5, -5}, {25, -5}, {25, 25}, {-5, 25}};
    const auto shapes = content::BuildShapes(geos, beyond, {20, 20, 0.0}, stats);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].bounds, nb::Shape::ShapeBounds(0, 0, 19, 19));
}

// Two 100 x 100 squares joined by a bridge `bridge` pixels high, with a 10 x 16 blob on
// the bridge's middle, in a 600 x 800 picture (one canvas unit per pixel).
content::TracedRegion Dumbbell(double bridge) {
    const double lo = 150 - bridge / 2, hi = 150 + bridge / 2;
    content::TracedRegion r;
    r.colour = 0;
    r.outer = {{100, 100}, {200, 100}, {200, lo},  {245, lo},  {245, 142}, {255, 142}, {255, lo},
               {300, lo},  {300, 100}, {400, 100}, {400, 200}, {300, 200}, {300, hi},  {255, hi},
               {255, 158}, {245, 158}, {245, hi},  {200, hi},  {200, 200}, {100, 200}};
    return r;
}

TEST(ShapeBuilder, EveryVisiblePieceOfARegionCutByTheShrinkIsAShapeWithItsOwnLabel) {
    struct Case {
        double bridge, shrink, neck;
        size_t shapes;
    };
    const Case cases[] = {
        {4, 3, 0, 2},  // the bridge vanishes; the blob left of it is too small to see
        {4, 1, 0, 1},  // the bridge stays two pixels high: one region
        {4, 1, 3, 2},  // ... and is cut as a neck under 3 pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bridge " + std::to_string(c.bridge) + ", shrink " + std::to_string(c.shrink) +
                     ", neck " + std::to_string(c.neck));
        content::GeosContext geos;
        content::ShapeBuildStats stats;
        content::ShapeBuildOptions options{600, 800, c.shrink};
        options.minPieceArea = 150;
        options.neckWidth = c.neck;
        const auto shapes = content::BuildShapes(geos, Dumbbell(c.bridge), options, stats);
        ASSERT_EQ(shapes.size(), c.shapes);
        EXPECT_EQ(stats.extraPieces, static_cast<int>(c.shapes) - 1);
        nb::ShapesData picture = OneShapePicture(shapes[0], 600, 800);
        picture.shapes = shapes;
        for (size_t i = 0; i < shapes.size(); ++i) picture.shapes[i].id = static_cast<int>(i);
        EXPECT_EQ(content::CheckPicture(picture), std::vector<std::string>{});
        EXPECT_EQ(content::CheckLegibility(picture), std::vector<std::string>{});
        if (c.shapes == 2) {
            EXPECT_EQ(stats.droppedPieces, 1);
            EXPECT_NE(shapes[0].numberX < 250, shapes[1].numberX < 250);
        }
    }
}

TEST(ShapeBuilder, TheLabelMovesOffTheCircleCentreToWhereItsSquareFits) {
    // A right triangle with legs of 21.5: its inscribed circle (radius 6.3) is too small for
    // the smallest drawn label, a 10-pixel square here, around its centre (6.3, 6.3); a
    // pixel nearer the right angle has room.
    content::GeosContext geos;
    content::ShapeBuildStats stats;
    content::TracedRegion corner;
    corner.colour = 0;
    corner.outer = {{0, 0}, {21.5, 0}, {0, 21.5}};
    const auto shapes = content::BuildShapes(geos, corner, {600, 800, 0.0}, stats);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(stats.labelsSpilling, 0);
    const nb::Shape& s = shapes[0];
    EXPECT_LE(s.numberX + s.numberY + 10, 21.5);
    EXPECT_GE(std::min(s.numberX, s.numberY), 5);
}

TEST(NumberSize, FollowsTheInscribedCircleInCanvasUnits) {
    struct Case {
        double radius;
        int w, h;
        std::int32_t expected;
    };
    const Case cases[] = {
        {50, 600, 800, 60},    // a picture as large as the canvas: 1.2 x radius
        {50, 1200, 1600, 30},  // twice the canvas: half the size
        {50, 300, 800, 60},    // narrow: the height fits, 1 unit per pixel
        {50, 1200, 800, 30},   // wide: the width fits, 0.5 units per pixel
        {0.3, 600, 800, 2},    // the smallest label, shown at the deepest zoom
        {0, 600, 800, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(content::NumberSizeFor(c.radius, c.w, c.h), c.expected)
            << c.radius << " in " << c.w << " x " << c.h;
    }
}

TEST(NumberSize, CapsLabelsAtThreeTimesTheMedianAndNeverBelowTheSmallestDrawnSize) {
    struct Case {
        std::vector<std::int32_t> sizes, capped;
    };
    const Case cases[] = {
        {{10, 12, 14, 15, 16, 45, 100}, {10, 12, 14, 15, 16, 45, 45}},  // median 15
        {{2, 2, 3, 40}, {2, 2, 3, 10}},                                 // median 3: cap 10
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> sizes = c.sizes;
        std::vector<std::int32_t*> pointers;
        for (std::int32_t& s : sizes) pointers.push_back(&s);
        content::CapNumberSizes(pointers);
        EXPECT_EQ(sizes, c.capped);
    }
}

}  // namespace
