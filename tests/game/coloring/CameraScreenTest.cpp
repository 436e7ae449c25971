// The colouring screen's camera, hint, automatic colouring and tap answers, through the real
// input path on a 256 x 512 screen (sizes that the touch mapping carries exactly). The
// picture is a 400 x 400 checkerboard of 4 x 4 squares of 100 pixels in two colours, so the
// 600 x 800 picture area leaves an empty band above and below it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/HintFraming.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/PanAndZoom.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionNumbers.h"
#include "game/storage/ProgressFile.h"
#include "picture/PictureFile.h"
#include "tests/game/coloring/ScreenWorld.h"
#include "tests/game/coloring/SquarePictures.h"

namespace nb {
namespace {

class CameraScreen : public ::testing::Test {
  protected:
    CameraScreen() {
        const auto bytes = WritePictureFile(testing::Checkerboard(4, 4));
        assets.Write("Test/board", std::string(bytes.begin(), bytes.end()));
    }
    // Opens the picture, with a progress record for it when ids are given.
    void Open(const std::vector<std::int32_t>& filled = {}) {
        if (!filled.empty()) {
            ASSERT_TRUE(ProgressFile::Write(
                ProgressFile::PathIn(world.services->dataFolder->Path()), {{1, 2, filled}}));
        }
        test = world.Open("Test/board");
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->shapesData, nullptr);
        world.engine.StepFrames(30);  // the tools come in
        camera = test->mainCamera.Get();
        control = camera->gameObject().GetComponent<PanAndZoom>();
        ASSERT_NE(control, nullptr);
    }
    eng::Vec2 Label(std::int32_t id) const {
        eng::Vec2 at;
        EXPECT_TRUE(test->RegionScreenPoint(id, at));
        return at;
    }
    // The screen y of the picture's top edge.
    float PictureTop() const {
        const auto corners = test->canvasImage->rectTransform().WorldCorners();
        return eng::RectTransformUtility::WorldToScreen(corners[1], camera).y;
    }
    eng::Vec3 WorldAt(eng::Vec2 screen) const {
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    std::int32_t Rest(std::int32_t colour) const {
        return test->paletteEntries[static_cast<std::size_t>(colour)].remaining;
    }

    eng::testing::TempDir assets;
    testing::ScreenWorld world{assets.Path(), 256, 512};
    nb::ColoringController* test = nullptr;
    eng::Camera* camera = nullptr;
    PanAndZoom* control = nullptr;
};

TEST_F(CameraScreen, AFingerMovedTwentyPixelsIsStillATapAndTwentyAndAHalfADrag) {
    Open();
    const eng::Vec2 down = Label(0);
    world.input.PushFingerDown(1, down);
    world.engine.Step();
    world.input.PushFingerMove(1, down + eng::Vec2{20, 0}, down);
    world.engine.Step();
    EXPECT_FALSE(test->dragged);
    world.input.PushFingerMove(1, down + eng::Vec2{20.5f, 0}, down + eng::Vec2{20, 0});
    world.engine.Step();
    EXPECT_TRUE(test->dragged);
    world.input.PushFingerUp(1, down + eng::Vec2{20.5f, 0});
    world.engine.StepFrames(2);
    EXPECT_EQ(test->uncoloredShape, 16);  // the release ended a drag: nothing filled
    EXPECT_FALSE(test->dragged);
}

TEST_F(CameraScreen, TheWheelZoomsAboutTheCursorShowsTheNumbersAndMaximizeReturns) {
    Open();
    RegionNumbers& labels = *test->numbersText;
    // 100-pixel squares are 43 screen pixels across at the full view: their numbers show.
    EXPECT_EQ(labels.CountShown(*test->shapesData), 16);
    const float fullView = labels.pixelsPerUnit;
    EXPECT_NEAR(fullView, 256.0f / 600, 1e-3f);
    const eng::Vec2 cursor{190, 300};
    const eng::Vec3 before = WorldAt(cursor);
    world.input.PushMouseWheel(cursor, 1);
    world.engine.Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
    EXPECT_NEAR(WorldAt(cursor).x, before.x, 1e-4f);
    EXPECT_NEAR(WorldAt(cursor).y, before.y, 1e-4f);
    EXPECT_NEAR(labels.pixelsPerUnit, 2 * fullView, 1e-3f);
    EXPECT_EQ(labels.CountShown(*test->shapesData), 16);

    world.input.PushMouseWheel(cursor, 1);
    world.engine.Step();
    ASSERT_TRUE(control->mm->maximize->ActiveSelf());  // size 1.5
    test->ResetCameraZoom();                           // what the Maximize button runs
    world.engine.StepFrames(30);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6);
    EXPECT_FALSE(control->mm->maximize->ActiveSelf());
}

TEST_F(CameraScreen, TwoFingersPinchAndOneFingerPansAfterARealDrag) {
    Open();
    const eng::Vec2 centre{128, 256};
    const eng::Vec2 a0 = centre - eng::Vec2{50, 0}, b0 = centre + eng::Vec2{50, 0};
    world.input.PushFingerDown(1, a0);
    world.input.PushFingerDown(2, b0);
    world.engine.Step();
    world.input.PushFingerMove(1, centre - eng::Vec2{100, 0}, a0);
    world.input.PushFingerMove(2, centre + eng::Vec2{100, 0}, b0);
    world.engine.Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);  // 100 -> 200 pixels apart
    world.input.PushFingerUp(1, centre - eng::Vec2{100, 0});
    world.input.PushFingerUp(2, centre + eng::Vec2{100, 0});
    world.engine.StepFrames(2);
    EXPECT_EQ(test->uncoloredShape, 16);

    const eng::Vec3 before = camera->transform().WorldPosition();
    world.Swipe({128, 300}, {128, 200}, 10);  // the finger goes down the screen
    const eng::Vec3 after = camera->transform().WorldPosition();
    EXPECT_GT(after.y, before.y);  // the picture follows it: the camera goes up
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_EQ(test->uncoloredShape, 16);
}

TEST(HintZoom, FramesWithContextAndZoomsNoFurtherThanTheNumberNeeds) {
    // 3 pixels a unit at size 1 (0.5 at the full view), a 540-pixel shorter side: a region
    // framed at a third of it is 180 pixels across; numbers read well at 24 pixels, hide
    // below 9.
    struct Case {
        const char* name;
        float extent, labelHeight, pixelsPerUnitAtSizeOne, want;
    };
    for (const Case& c : std::vector<Case>{
             {"a large region whose number reads at the full view: no zoom", 100, 60, 3, 6},
             {"a small region: as close as its number needs", 10, 6, 3, 0.75f},
             {"a long thin region: a third of the view", 100, 10, 3, 1.6667f},
             {"a thin region with a tiny number: close enough to show it", 100, 2, 3, 0.6667f},
             {"a speck: no closer than the zoom allows", 2, 0.5f, 3, 0.2f},
             {"no label: framed as a third, within the zoom", 50, 0, 3, 0.8333f},
             {"no view yet: the full view", 10, 6, 0, 6},
         }) {
        SCOPED_TRACE(c.name);
        HintView view;
        view.pixelsPerUnitAtSizeOne = c.pixelsPerUnitAtSizeOne;
        view.shorterSide = 540;
        view.minLabelPixels = 9;
        view.minSize = 0.2f;
        view.maxSize = 6;
        EXPECT_NEAR(HintOrthographicSize({c.extent, c.labelHeight}, view), c.want, 1e-4f);
    }
}

TEST_F(CameraScreen, TheHintFramesTheFirstUnfilledRegionAndAutoColouringFillsIt) {
    Open();
    test->FindColor(1);  // regions 1, 3, 4, 6, ... in file order
    RegionNumbers& labels = *test->numbersText;
    auto framed = [&] {
        world.engine.StepFrames(30);
        return camera->OrthographicSize();
    };
    // The whole square of region id is on the screen, the label near the middle as far as
    // the view's bounds let the camera go.
    auto inView = [&](std::int32_t id, float across) {
        const eng::Vec2 at = Label(id);
        EXPECT_GE(at.x, across / 2 - 2) << id;
        EXPECT_LE(at.x, 256 - across / 2 + 2) << id;
        EXPECT_GE(at.y, across / 2) << id;
        EXPECT_LE(at.y, 512 - across / 2) << id;
    };
    test->FindColorWithCamera();
    // A 100-pixel square with a number of size 40: closer than the full view, the square at
    // most a third of the screen's 256 pixels across, and its number readable.
    const float size = framed();
    EXPECT_LT(size, 6.0f);
    const float across = 100.0f * 1.5f * labels.pixelsPerUnit;  // 1.5 units a picture pixel
    EXPECT_LE(across, 256.0f / 3 + 0.5f);
    EXPECT_GE(labels.DrawnHeight(test->shapesData->shapes[1]), 20.0f);
    inView(1, across);
    test->FindColorWithCamera();  // again: the same region, at about the same size
    EXPECT_NEAR(framed(), size, 0.05f * size);
    inView(1, across);

    const eng::Vec3 held = camera->transform().WorldPosition();
    const std::int32_t rest = Rest(1);
    test->AutoColoring();
    EXPECT_TRUE(test->shapesData->shapes[1].Colored);
    EXPECT_EQ(test->uncoloredShape, 15);
    EXPECT_EQ(Rest(1), rest - 1);
    EXPECT_EQ(test->currentHistory.shapesID, std::vector<std::int32_t>{1});
    EXPECT_TRUE(test->modified);
    world.engine.Step();
    EXPECT_EQ(camera->transform().WorldPosition().x, held.x);  // the camera stays

    test->FindColorWithCamera();  // now the next one: region 3, to the right of region 1
    const float before = Label(3).x;
    framed();
    EXPECT_LT(Label(3).x, before);
    inView(3, across);
}

TEST_F(CameraScreen, AutoColouringToTheEndFinishesThePictureAndFreezesCameraAndTools) {
    Open();
    // A finished colour hands over to the next one once its button has closed (0.65 s).
    for (int i = 0; i < 600 && test->uncoloredShape > 0; ++i) {
        test->AutoColoring();
        world.engine.StepFrames(2);
    }
    EXPECT_EQ(test->uncoloredShape, 0);
    EXPECT_EQ(test->currentHistory.shapesID.size(), 16u);
    EXPECT_FALSE(test->numbersText->gameObject().ActiveSelf());
    world.engine.StepFrames(30);
    const float size = camera->OrthographicSize();
    world.input.PushMouseWheel({128, 256}, 1);
    world.engine.StepFrames(2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);

    // The replay shows the regions unfilled again: still no tool fills one or frames one.
    const eng::Vec3 at = camera->transform().WorldPosition();
    ASSERT_FALSE(test->shapesData->shapes[0].Colored);
    test->AutoColoring();
    test->FindColorWithCamera();
    test->FillRegion(test->shapesData->shapes[0], true);
    world.engine.StepFrames(30);
    EXPECT_EQ(test->uncoloredShape, 0);
    EXPECT_EQ(test->currentHistory.shapesID.size(), 16u);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);
    EXPECT_EQ(camera->transform().WorldPosition().x, at.x);
    EXPECT_EQ(camera->transform().WorldPosition().y, at.y);
}

TEST_F(CameraScreen, TapsBesideThePictureOrOnAnotherColourFillNothing) {
    Open();
    eng::MemoryLog log;
    const float top = PictureTop();
    const float x = Label(13).x;  // in the top row, colour 0 (selected)
    world.Tap({x, top + 6});      // in the empty band above the picture
    EXPECT_FALSE(test->shapesData->shapes[13].Colored);
    world.Tap({x, top - 3});  // just inside
    EXPECT_TRUE(test->shapesData->shapes[13].Colored);

    world.Tap(Label(12));  // colour 1 while 0 is selected: its number pulses
    EXPECT_FALSE(test->shapesData->shapes[12].Colored);
    EXPECT_EQ(test->uncoloredShape, 15);
    EXPECT_TRUE(test->wrongTapLabel->gameObject().ActiveSelf());
    EXPECT_EQ(test->wrongTapLabel->GetText(), "2");
    EXPECT_TRUE(log.Contains("region 12 takes colour 2, not 1"));
    world.engine.StepFrames(40);
    EXPECT_FALSE(test->wrongTapLabel->gameObject().ActiveSelf());
}

TEST_F(CameraScreen, TheRestoreLineCountsRegionsNotRecordIds) {
    eng::MemoryLog log;
    Open({0, 0, 2, 999});
    EXPECT_TRUE(log.Contains("Test: 2 filled regions restored, 14 to colour"));
}

}  // namespace
}  // namespace nb
