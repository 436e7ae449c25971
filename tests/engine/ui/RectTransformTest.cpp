// Rectangles: anchors, pivot, anchored position and size delta give the rectangle and its
// place in the parent; offsets; the children follow a parent that changes size.

#include <gtest/gtest.h>

#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

// Lower-left and upper-right corners in the parent's space.
struct Box {
    float x0, y0, x1, y1;
};

Box InParent(const RectTransform& r) {
    const Rect local = r.LocalRect();
    const Vec3 p = r.LocalPosition();
    return {p.x + local.x, p.y + local.y, p.x + local.xMax(), p.y + local.yMax()};
}

void ExpectBox(const RectTransform& r, Box want) {
    const Box got = InParent(r);
    EXPECT_FLOAT_EQ(got.x0, want.x0);
    EXPECT_FLOAT_EQ(got.y0, want.y0);
    EXPECT_FLOAT_EQ(got.x1, want.x1);
    EXPECT_FLOAT_EQ(got.y1, want.y1);
}

TEST(RectTransform, AnchorsAndPivotPlaceTheRectangle) {
    UiWorld w;
    // Parent: 400 x 200, pivot at its lower-left corner, so its space runs 0..400, 0..200.
    RectTransform& parent =
        w.AddRect(*w.canvasObject, "P", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Box box;
    };
    const Case cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {150, 75, 250, 125}},
        {"top-left anchor, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {10, 130, 110, 180}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {10, 20, 390, 180}},
        {"horizontal stretch, pinned to the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 5},
         {0, 30},
         {0, 5, 400, 35}},
        {"pivot moves the rectangle, not the point",
         {1, 1},
         {1, 1},
         {1, 0},
         {0, 0},
         {60, 60},
         {340, 200, 400, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& r = w.AddRect(parent.gameObject(), c.what, c.anchorMin, c.anchorMax,
                                     c.position, c.size, c.pivot);
        ExpectBox(r, c.box);
    }
}

TEST(RectTransform, OffsetsMoveOneCornerOnly) {
    UiWorld w;
    RectTransform& parent =
        w.AddRect(*w.canvasObject, "P", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    RectTransform& r =
        w.AddRect(parent.gameObject(), "R", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.25f, 0.75f});
    r.SetOffsetMin({10, 100});
    ExpectBox(r, {10, 100, 400, 200});
    r.SetOffsetMax({-30, -70});
    ExpectBox(r, {10, 100, 370, 130});
    EXPECT_EQ(r.OffsetMin(), (Vec2{10, 100}));
    EXPECT_EQ(r.OffsetMax(), (Vec2{-30, -70}));
}

TEST(RectTransform, ChildrenFollowAParentThatChangesSize) {
    UiWorld w;
    RectTransform& parent =
        w.AddRect(*w.canvasObject, "P", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    RectTransform& middle = w.AddRect(parent.gameObject(), "M", {0, 0}, {1, 1}, {0, 0}, {-100, 0});
    RectTransform& pinned =
        w.AddRect(middle.gameObject(), "T", {1, 1}, {1, 1}, {-5, -5}, {10, 10}, {1, 1});
    parent.SetSizeDelta({800, 400});
    ExpectBox(middle, {50, 0, 750, 400});
    // The grandchild keeps its anchored position at the (moved) top-right corner.
    EXPECT_EQ(pinned.AnchoredPosition(), (Vec2{-5, -5}));
    ExpectBox(pinned, {335, 185, 345, 195});
}

TEST(RectTransform, LocalPositionAndAnchoredPositionStayInStep) {
    UiWorld w;
    RectTransform& parent =
        w.AddRect(*w.canvasObject, "P", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    RectTransform& r = w.AddRect(parent.gameObject(), "R", {1, 0}, {1, 0}, {0, 0}, {50, 50});
    r.SetLocalPosition({380, 40, 3});
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{-20, 40}));
    r.SetLocalScale({2, 2, 1});  // scaling about the pivot does not move it
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{-20, 40}));
    EXPECT_FLOAT_EQ(r.LocalPosition().z, 3);
}

TEST(RectTransform, WorldCornersAndReparenting) {
    UiWorld w;
    RectTransform& a =
        w.AddRect(*w.canvasObject, "A", {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
    a.SetLocalScale({2, 2, 1});
    RectTransform& r = w.AddRect(a.gameObject(), "R", {0, 0}, {0, 0}, {10, 20}, {30, 40}, {0, 0});
    const auto corners = r.WorldCorners();
    EXPECT_EQ(corners[0], (Vec3{120, 140, 0}));  // lower-left
    EXPECT_EQ(corners[2], (Vec3{180, 220, 0}));  // upper-right

    // Moving without keeping the world position keeps the anchored layout.
    RectTransform& b =
        w.AddRect(*w.canvasObject, "B", {0, 0}, {0, 0}, {300, 300}, {100, 100}, {0, 0});
    r.gameObject().SetParent(&b.gameObject());
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{10, 20}));
    EXPECT_EQ(r.WorldPosition(), (Vec3{310, 320, 0}));
    // Keeping it works out the anchored position in the new parent.
    r.gameObject().SetParent(&a.gameObject(), true);
    EXPECT_EQ(r.WorldPosition(), (Vec3{310, 320, 0}));
    EXPECT_EQ(r.AnchoredPosition(), (Vec2{105, 110}));
}

TEST(Canvas, ScreenSpaceCanvasFollowsTheScreenThroughItsScaler) {
    UiWorld w;
    RectTransform& root = w.canvas->rectTransform();
    EXPECT_EQ(root.Size(), (Vec2{600, 800}));
    w.ui.SetScreenSize(1080, 1920);
    w.engine.Step();  // the layout phase follows the screen
    EXPECT_FLOAT_EQ(w.canvas->ScaleFactor(), 1.8f);
    EXPECT_FLOAT_EQ(root.Size().x, 600);
    EXPECT_FLOAT_EQ(root.Size().y, 1920 / 1.8f);
    // World space below the canvas is screen pixels.
    RectTransform& r = w.AddRect(*w.canvasObject, "R", {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});
    const auto corners = r.WorldCorners();
    EXPECT_NEAR(corners[2].x, 1080, 1e-3);
    EXPECT_NEAR(corners[2].y, 1920, 1e-3);
    EXPECT_NEAR(corners[0].x, 1080 - 180, 1e-3);
    // The safe area is the whole screen unless set.
    EXPECT_EQ(w.ui.SafeArea(), (Rect{0, 0, 1080, 1920}));
    w.ui.SetSafeArea({0, 100, 1080, 1700});
    EXPECT_EQ(w.ui.SafeArea(), (Rect{0, 100, 1080, 1700}));
}

}  // namespace
}  // namespace eng
