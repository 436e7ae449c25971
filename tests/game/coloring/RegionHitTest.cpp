// Region hit testing: the tap mapping, the geometry tests and GetRegionAt's rules (small
// unfilled regions within 10 pixels, precise triangles otherwise, first match wins).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/coloring/ColoringController.h"
#include "game/coloring/RectMath.h"

namespace nb {
namespace {

// A rectangular region of bounds (x, y) .. (x + w - 1, y + h - 1), as two triangles.
Shape Box(std::int32_t id, std::int32_t colour, std::int32_t x, std::int32_t y, std::int32_t w,
          std::int32_t h) {
    Shape s;
    s.id = id;
    s.colorIndex = colour;
    s.bounds = Shape::ShapeBounds(x, y, x + w - 1, y + h - 1);
    const float fw = static_cast<float>(w - 1);
    const float fh = static_cast<float>(h - 1);
    s.vertices = {{0, 0}, {fw, 0}, {fw, fh}, {0, fh}};
    s.triangles = {0, 1, 2, 0, 2, 3};
    return s;
}

// A right triangle filling the lower-left half of its bounds: the upper-right half of the
// box is inside the bounds but outside every triangle.
Shape Wedge(std::int32_t id, std::int32_t colour, std::int32_t x, std::int32_t y,
            std::int32_t size) {
    Shape s = Box(id, colour, x, y, size, size);
    s.triangles = {0, 1, 3};
    return s;
}

class RegionHit : public ::testing::Test {
  protected:
    // Adds the shapes to the picture (ids are taken as given) and returns the controller.
    nb::ColoringController& With(std::vector<Shape> shapes, std::int32_t selected = 2) {
        picture->imageWidth = 1000;
        picture->imageHeight = 1000;
        picture->shapes = std::move(shapes);
        test.shapesData = picture;
        test.selectedIndex = selected;
        return test;
    }
    std::int32_t HitId(std::int32_t x, std::int32_t y) const {
        const Shape* s = test.GetRegionAt(x, y);
        return s ? s->id : -1;
    }

    std::shared_ptr<ShapesData> picture = std::make_shared<ShapesData>();
    nb::ColoringController test;
};

TEST_F(RegionHit, SmallUnfilledRegionsTakeTapsWithinTenPixelsOfTheirBounds) {
    With({Box(0, 2, 100, 100, 40, 40)});  // bounds 100..139
    struct Case {
        std::int32_t x, y, want;
    } cases[] = {
        {120, 120, 0},   // inside
        {145, 120, 0},   // 6 right of the box
        {149, 120, 0},   // exactly 10 right
        {150, 120, -1},  // 11 right
        {120, 90, 0},    // 10 below
        {146, 147, -1},  // 7 right and 8 above the top-right corner: sqrt(113) > 10
        {145, 147, 0},   // 6 right and 8 above: exactly 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HitId(c.x, c.y), c.want);
    }
}

TEST_F(RegionHit, LargeRegionsAreHitOnlyThroughTheirTriangles) {
    Shape wide = Box(0, 2, 0, 500, 300, 10);  // 300 wide: not small
    Shape wedge = Wedge(1, 2, 400, 0, 400);   // 400 x 400 lower-left half
    Shape filledSmall = Box(2, 2, 900, 900, 20, 20);
    filledSmall.Colored = true;
    With({wide, wedge, filledSmall});
    EXPECT_EQ(HitId(150, 505), 0);
    EXPECT_EQ(HitId(150, 512), -1);  // 2 above the wide region: no tolerance
    EXPECT_EQ(HitId(450, 50), 1);
    EXPECT_EQ(HitId(790, 390), -1);  // in the wedge's bounds, outside its triangle
    EXPECT_EQ(HitId(599, 200), 1);   // on the wedge's hypotenuse
    EXPECT_EQ(HitId(400, 0), 1);     // on a corner vertex
    EXPECT_EQ(HitId(910, 910), -1);  // a filled region fills nothing
    // A pixel lies in a region through its triangles, not merely its bounds.
    EXPECT_TRUE(test.IsPixelInRegion(&picture->shapes[1], 450, 50));
    EXPECT_FALSE(test.IsPixelInRegion(&picture->shapes[1], 790, 390));
}

TEST_F(RegionHit, OnlyTheSelectedColourIsHitAndTheFirstMatchWins) {
    Shape filled = Box(0, 2, 0, 0, 400, 400);
    filled.Colored = true;
    Shape nearbySmall = Box(1, 2, 405, 0, 20, 20);
    Shape otherColour = Box(2, 1, 500, 500, 50, 50);
    Shape first = Box(3, 2, 600, 600, 50, 50);
    Shape second = Box(4, 2, 600, 600, 50, 50);
    With({filled, nearbySmall, otherColour, first, second});
    // A tap on a filled region reaches a small unfilled one within 10 pixels.
    EXPECT_EQ(HitId(399, 10), 1);
    EXPECT_EQ(HitId(200, 10), -1);
    EXPECT_EQ(HitId(420, 10), 1);
    EXPECT_EQ(HitId(520, 520), -1);  // colour 1 is never returned while 2 is selected
    EXPECT_EQ(HitId(620, 620), 3);
    test.selectedIndex = 1;
    EXPECT_EQ(HitId(520, 520), 2);
    EXPECT_FALSE(test.IsPixelInRegion(&picture->shapes[0], 10, 10));  // colour 2 now
    EXPECT_FALSE(test.IsPixelInRegion(nullptr, 10, 10));
}

// A frame of colour 2 (four thin bars around a hole, one small region) with a heart of
// colour 1 in the hole, 2 pixels from the frame's inner edge.
TEST_F(RegionHit, ATapInsideAnUnfilledRegionOfAnotherColourFillsNothing) {
    Shape frame = Box(0, 2, 100, 100, 100, 100);  // bounds 100..199
    // Vertices of the outer square (0..99) and the inner square (20..79), as bars.
    frame.vertices = {{0, 0}, {99, 0}, {99, 99}, {0, 99}, {20, 20}, {79, 20}, {79, 79}, {20, 79}};
    frame.triangles = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    Shape heart = Box(1, 1, 122, 122, 56, 56);  // bounds 122..177, inside the hole
    With({frame, heart});
    struct Case {
        std::int32_t x, y, want, other;
    } cases[] = {
        {150, 150, -1, 1},  // in the heart: its colour is not selected, no fill
        {110, 150, 0, -1},  // on the frame's bar
        {121, 150, 0, -1},  // the gap between heart and frame: 1 from the frame's triangles
        {150, 95, 0, -1},   // 5 below the frame: the tolerance still holds outside
        {150, 89, -1, -1},  // 11 below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        const TapHit hit = test.HitTest(c.x, c.y);
        EXPECT_EQ(hit.region ? hit.region->id : -1, c.want);
        EXPECT_EQ(hit.otherColour ? hit.otherColour->id : -1, c.other);
    }
    // Once the heart is filled, a tap on it reaches the frame around it.
    picture->shapes[1].Colored = true;
    EXPECT_EQ(HitId(150, 150), -1);  // 28 from the frame's inner edge: out of reach
    EXPECT_EQ(HitId(125, 150), 0);   // 5 from it
}

// The reach of a small region is measured to its triangles, not to its bounding box.
TEST_F(RegionHit, TheReachOfASmallRegionIsMeasuredToItsTriangles) {
    With({Wedge(0, 2, 100, 100, 100)});  // the lower-left half of 100..199
    EXPECT_EQ(HitId(195, 195), -1);      // inside the bounds, 67 from the hypotenuse
    EXPECT_EQ(HitId(155, 155), 0);       // 7 from the hypotenuse
    EXPECT_EQ(HitId(205, 100), 0);       // 6 right of the bottom corner
}

TEST(RectMathTest, TrianglesContainTheirBorderWhateverTheWinding) {
    const eng::Vec2 a{0, 0}, b{10, 0}, c{0, 10};
    for (eng::Vec2 p : {eng::Vec2{2, 2}, eng::Vec2{5, 5}, eng::Vec2{0, 0}, eng::Vec2{0, 7}}) {
        EXPECT_TRUE(RectMath::TriangleContainsPoint(p, a, b, c));
        EXPECT_TRUE(RectMath::TriangleContainsPoint(p, a, c, b));
    }
    EXPECT_FALSE(RectMath::TriangleContainsPoint({6, 6}, a, b, c));
    EXPECT_FALSE(RectMath::TriangleContainsPoint({-0.01f, 5}, a, c, b));
}

TEST(RectMathTest, DistanceToARectangleUsesItsInclusiveFarEdges) {
    const Shape::ShapeBounds r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(RectMath::DistancePointToRectangle({30, 40}, r), 0);
    EXPECT_FLOAT_EQ(RectMath::DistancePointToRectangle({15, 25}, r), 0);
    EXPECT_FLOAT_EQ(RectMath::DistancePointToRectangle({4, 30}, r), 6);
    EXPECT_FLOAT_EQ(RectMath::DistancePointToRectangle({20, 45}, r), 5);
    EXPECT_FLOAT_EQ(RectMath::DistancePointToRectangle({33, 44}, r), 5);  // 3-4-5 corner
}

TEST(TapMapping, LocalPointsTruncateAndClampOntoThePicture) {
    const eng::Rect rect{-300, -400, 600, 800};  // a 600 x 800 rectangle around its pivot
    struct Case {
        eng::Vec2 local;
        PicturePoint want;
    } cases[] = {
        {{-300, -400}, {0, 0}},
        {{0, 0}, {384, 512}},
        {{-299.9f, -399.9f}, {0, 0}},  // truncated toward zero
        {{-200, 100}, {128, 640}},
        {{-350, -500}, {0, 0}},     // left of and below the picture
        {{400, 500}, {768, 1024}},  // beyond the right and top edges
        {{299.99f, 399.99f}, {767, 1023}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.local.x << "," << c.local.y);
        EXPECT_EQ(nb::ColoringController::LocalToPicture(c.local, rect, 768, 1024), c.want);
    }
    // A collapsed rectangle maps everything onto the origin instead of dividing by zero.
    EXPECT_EQ(nb::ColoringController::LocalToPicture({5, 5}, {0, 0, 0, 0}, 768, 1024),
              (PicturePoint{0, 0}));
}

}  // namespace
}  // namespace nb
