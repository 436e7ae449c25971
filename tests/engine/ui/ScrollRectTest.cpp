// Scroll views: elastic and clamped edges, inertia that runs out, stopping, the normalized
// position and its event, the mouse wheel.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

// A vertical scroll view: viewport 300 x 400 at the canvas's lower-left, content anchored to
// its top (y = 0 shows the content's top; y grows as the content scrolls up).
struct Scroller {
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> changes;

    Scroller(UiWorld& w, float contentHeight) {
        view = &w.AddRect(*w.canvasObject, "View", {0, 0}, {0, 0}, {0, 0}, {300, 400}, {0, 0});
        view->gameObject().AddComponent<UIImage>();
        view->gameObject().AddComponent<RectMask2D>();
        content = &w.AddRect(view->gameObject(), "Content", {0, 1}, {1, 1}, {0, 0},
                             {0, contentHeight}, {0.5f, 1});
        scroll = &view->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vec2 p) { changes.push_back(p); });
        w.engine.Step();
    }
    float Y() const { return content->AnchoredPosition().y; }
};

TEST(ScrollRect, ElasticStretchesAndSpringsBackWhileClampedHoldsTheEdge) {
    for (auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        SCOPED_TRACE(type == ScrollRect::MovementType::Elastic ? "elastic" : "clamped");
        UiWorld w;
        Scroller s(w, 1000);
        s.scroll->SetMovementType(type);
        // Pull the content down by 200 pixels past its top edge.
        w.Drag({150, 300}, {150, 100}, 10, false);
        if (type == ScrollRect::MovementType::Elastic) {
            EXPECT_LT(s.Y(), -20) << "it follows, with resistance";
            EXPECT_GT(s.Y(), -190);
        } else {
            EXPECT_FLOAT_EQ(s.Y(), 0);
        }
        w.Up({150, 100});
        for (int i = 0; i < 120; ++i) w.engine.Step();
        EXPECT_NEAR(s.Y(), 0, 0.01f) << "back at the edge once released";
        EXPECT_EQ(s.scroll->Velocity(), (Vec2{0, 0}));
    }
}

TEST(ScrollRect, InertiaCarriesAFlingAndRunsOut) {
    UiWorld w;
    Scroller s(w, 20000);
    w.Drag({150, 100}, {150, 340}, 4);  // 60 pixels per frame upward
    const float released = s.Y();
    const float v0 = s.scroll->Velocity().y;
    EXPECT_GT(v0, 1000) << "the drag's speed, in units per second";
    std::vector<float> speeds;
    for (int i = 0; i < 60 * 8; ++i) {
        w.engine.Step();
        speeds.push_back(s.scroll->Velocity().y);
    }
    EXPECT_GT(s.Y(), released + 200) << "it coasted on";
    for (std::size_t i = 1; i < speeds.size(); ++i) ASSERT_LE(speeds[i], speeds[i - 1]);
    EXPECT_EQ(speeds.back(), 0) << "below one unit per second it stops";
    const float rest = s.Y();
    w.engine.StepFrames(10);
    EXPECT_EQ(s.Y(), rest);

    // Another fling, stopped at once.
    w.Drag({150, 100}, {150, 340}, 4);
    s.scroll->StopMovement();
    const float stopped = s.Y();
    w.engine.StepFrames(5);
    EXPECT_EQ(s.Y(), stopped);
    // Without inertia the content stops where it was let go.
    s.scroll->SetInertia(false);
    w.Drag({150, 100}, {150, 340}, 4);
    const float let = s.Y();
    w.engine.StepFrames(5);
    EXPECT_EQ(s.Y(), let);
}

TEST(ScrollRect, AClampedFlingStopsAtTheEdgeWithoutPassingIt) {
    struct Case {
        const char* name;
        float dy;    // the drag, in screen pixels (up: the content scrolls towards its bottom)
        float edge;  // where the content stops
    } cases[] = {{"towards the bottom", 240, 600}, {"towards the top", -240, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w;
        Scroller s(w, 1000);
        s.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        s.scroll->SetVerticalNormalizedPosition(0.5f);
        ASSERT_FLOAT_EQ(s.Y(), 300);
        w.Drag({150, 200 - c.dy / 2}, {150, 200 + c.dy / 2}, 4);
        ASSERT_GT(std::abs(s.scroll->Velocity().y), 1000) << "released at speed";
        for (int frame = 0; frame < 120; ++frame) {
            w.engine.Step();
            ASSERT_GE(s.Y(), -0.01f) << "frame " << frame;
            ASSERT_LE(s.Y(), 600.01f) << "frame " << frame;
        }
        EXPECT_NEAR(s.Y(), c.edge, 0.01f) << "the fling reached the edge";
    }
}

TEST(ScrollRect, NormalizedPositionAndValueChanged) {
    UiWorld w;
    Scroller s(w, 1000);
    EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 1) << "at the top";
    s.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(s.Y(), 600) << "the bottom of the content in view";
    EXPECT_TRUE(s.changes.empty()) << "reported in the late update";
    w.engine.Step();
    ASSERT_EQ(s.changes.size(), 1u);
    EXPECT_FLOAT_EQ(s.changes[0].y, 0);
    w.engine.StepFrames(3);
    EXPECT_EQ(s.changes.size(), 1u) << "no change, no event";
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(s.Y(), 300);

    // The wheel turned towards the user scrolls the content up.
    w.Wheel({150, 200}, -2);
    EXPECT_FLOAT_EQ(s.Y(), 300 + 2 * s.scroll->ScrollSensitivity());
}

TEST(ScrollRect, ContentSmallerThanTheViewDoesNotScroll) {
    UiWorld w;
    Scroller s(w, 150);
    s.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    w.Drag({150, 100}, {150, 300}, 5);
    EXPECT_FLOAT_EQ(s.Y(), 0);
    s.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(s.Y(), 0);
}

}  // namespace
}  // namespace eng
