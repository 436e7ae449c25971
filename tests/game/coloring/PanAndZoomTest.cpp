// The camera controller's maths on a bare camera of a 1080 x 1920 screen: zoom about a
// point and its clamp, the bounds, the labels' screen scale, the Maximize control and suspension.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/PanAndZoom.h"
#include "game/graphics/RegionNumbers.h"

namespace nb {
namespace {

class PanAndZoomMaths : public ::testing::Test {
  protected:
    PanAndZoomMaths() {
        eng::GameObject& object = engine.CreateObject("Main Camera");
        camera = &object.AddComponent<eng::Camera>();
        camera->SetScreenSize(1080, 1920);
        control = &object.AddComponent<PanAndZoom>();
        control->cam = eng::Handle<eng::Camera>(camera);
        control->useBounds = true;
        eng::GameObject& labelsObject = engine.CreateObject("Numbers");
        labelsObject.ReplaceTransform<eng::RectTransform>();
        labels = &labelsObject.AddComponent<RegionNumbers>();
        control->colorNumbers = eng::Handle<RegionNumbers>(labels);
        maximize = &engine.CreateObject("Maximize");
        manager = &engine.CreateObject("Interface").AddComponent<FinishSequence>();
        manager->maximize = eng::Handle<eng::GameObject>(maximize);
        control->mm = eng::Handle<FinishSequence>(manager);
        View(6, 0, 0);
    }
    void View(float size, float x, float y) {
        camera->SetOrthographicSize(size);
        camera->transform().SetWorldPosition({x, y, -10});
    }
    eng::Vec3 Position() const { return camera->transform().WorldPosition(); }
    eng::Vec3 WorldAt(eng::Vec2 screen) const {
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    }

    eng::Engine engine;
    eng::Camera* camera = nullptr;
    PanAndZoom* control = nullptr;
    RegionNumbers* labels = nullptr;
    eng::GameObject* maximize = nullptr;
    FinishSequence* manager = nullptr;
};

TEST_F(PanAndZoomMaths, AZoomKeepsTheWorldPointUnderItsCentreAndStaysWithinItsClamp) {
    struct Case {
        float size, oldDistance, newDistance, want;
    } cases[] = {
        {4, 1, 2, 2},         // one wheel step up at size 4
        {4, 2, 1, 6},         // one step down: 8, clamped to 6
        {3, 100, 200, 1.5f},  // fingers from 100 to 200 pixels apart
        {0.3f, 100, 200, 0.2f},
    };
    const eng::Vec2 cursor{800, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.size << " x " << c.oldDistance << "/" << c.newDistance);
        View(c.size, 0.5f, -0.25f);
        const eng::Vec3 before = WorldAt(cursor);
        control->OnPinch(cursor, c.oldDistance, c.newDistance);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.want);
        const eng::Vec3 after = WorldAt(cursor);
        EXPECT_NEAR(after.x, before.x, 1e-4f);
        EXPECT_NEAR(after.y, before.y, 1e-4f);
    }
}

TEST_F(PanAndZoomMaths, TheBoundsKeepTheViewInsideTheFullView) {
    struct Case {
        float size, x, y, wantSize, wantX, wantY;
    } cases[] = {
        {3, 5, -5, 3, 1.6875f, -3},  // at size 3: x within +-1.6875, y within +-3
        {3, -1, 2, 3, -1, 2},        // inside: untouched
        {6, 0.4f, -1, 6, 0, 0},      // the full view is pinned to the origin
        {9, 2, 2, 6, -1.6875f, 3},   // too large: capped; the clamp (lo > hi) uses the size before
        {0.1f, 0, 0, 0.1f, 0, 0},    // a hint may frame closer than a pinch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size << " at " << c.x << "," << c.y);
        View(c.size, c.x, c.y);
        control->CameraInBounds();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.wantSize);
        EXPECT_FLOAT_EQ(Position().x, c.wantX);
        EXPECT_FLOAT_EQ(Position().y, c.wantY);
        // The labels' rectangle has unit scale: the screen's 1920 pixels span 2 x size.
        EXPECT_NEAR(labels->pixelsPerUnit, 1920 / (2 * c.wantSize), 1e-3f * 1920 / c.wantSize);
    }
}

TEST_F(PanAndZoomMaths, MaximizeShowsBelowSizeThree) {
    for (const auto& [size, shown] : {std::pair{2.99f, true}, std::pair{3.0f, false},
                                      std::pair{0.5f, true}, std::pair{6.0f, false}}) {
        SCOPED_TRACE(size);
        View(size, 0, 0);
        control->CameraInBounds();
        EXPECT_EQ(maximize->ActiveSelf(), shown);
        EXPECT_FLOAT_EQ(maximize->transform().LocalScale().x, shown ? 1.0f : 0.0f);
    }
}

TEST_F(PanAndZoomMaths, ASuspensionStopsZoomsUntilAFrameWithoutTouches) {
    View(4, 0, 0);
    control->CancelCamera();
    control->OnPinch({540, 960}, 1, 2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);
    control->CameraInBounds();  // the bounds still run
    EXPECT_NEAR(labels->pixelsPerUnit, 1920.0f / 8, 0.1f);

    eng::Input input;  // no touches this frame
    input.Update();
    control->UpdateWithTouch(input);
    EXPECT_TRUE(control->cameraControlEnabled);
    control->OnPinch({540, 960}, 1, 2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2);
}

}  // namespace
}  // namespace nb
