// The colouring screen fitted to the window: the interface at the library's scale (at least
// 600 x 800 layout units), the picture between the top bar and the palette row, portrait or
// landscape, and laid out again when the screen changes size while a picture is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/coloring/FinishSequence.h"
#include "game/graphics/CanvasGraphic.h"
#include "picture/PictureFile.h"
#include "tests/game/coloring/ScreenWorld.h"
#include "tests/game/coloring/SquarePictures.h"

namespace nb {
namespace {

// Where the parts of the screen are, in screen pixels (origin bottom-left).
struct Measured {
    float barBottom = 0;   // the top bar's lower edge
    float barHeight = 0;   // the top bar's height
    float paletteTop = 0;  // the palette row's upper edge
    eng::Rect picture;     // the picture's rectangle on the screen
};

Measured Measure(const nb::ColoringController& test) {
    Measured m;
    const auto* bar =
        test.backButton->transform().Parent()->gameObject().GetComponent<eng::RectTransform>();
    const auto barCorners = bar->WorldCorners();
    m.barBottom = barCorners[0].y;
    m.barHeight = barCorners[1].y - barCorners[0].y;
    m.paletteTop = test.finisher->bottomBanner->WorldCorners()[1].y;
    const auto corners = test.canvasImage->rectTransform().WorldCorners();
    const eng::Camera* camera = test.mainCamera.Get();
    const eng::Vec2 low = eng::RectTransformUtility::WorldToScreen(corners[0], camera);
    const eng::Vec2 high = eng::RectTransformUtility::WorldToScreen(corners[2], camera);
    m.picture = {low.x, low.y, high.x - low.x, high.y - low.y};
    return m;
}

// The picture lies on the screen between the bars and fills the width or the height
// between them; the bar has the height the library's scale gives it.
void ExpectFitted(const nb::ColoringController& test, int width, int height) {
    const Measured m = Measure(test);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float pixelsPerUnit = std::min(w / 600, h / 800);
    EXPECT_NEAR(m.barHeight, 76 * pixelsPerUnit, 0.5f);
    EXPECT_GE(m.picture.x, -0.5f);
    EXPECT_LE(m.picture.x + m.picture.width, w + 0.5f);
    EXPECT_GE(m.picture.y, m.paletteTop - 0.5f);
    EXPECT_LE(m.picture.y + m.picture.height, m.barBottom + 0.5f);
    const bool fillsWidth = std::abs(m.picture.width - w) < 1;
    const bool fillsHeight = std::abs(m.picture.height - (m.barBottom - m.paletteTop)) < 1;
    EXPECT_TRUE(fillsWidth || fillsHeight)
        << "picture " << m.picture.width << " x " << m.picture.height << " between bars "
        << m.paletteTop << " .. " << m.barBottom;
    EXPECT_NEAR(m.picture.x + m.picture.width / 2, w / 2, 0.5f);  // centred across
}

struct ScreenSize {
    int width;
    int height;
};

// A 300 x 400 checkerboard of twelve squares (the picture area's shape, so it fills the area
// exactly) in a resources folder, as "ColoringController/squares".
class SquaresFolder : public ::testing::Test {
  protected:
    SquaresFolder() {
        const auto bytes = WritePictureFile(testing::Checkerboard(3, 4));
        assets.Write("Test/squares", std::string(bytes.begin(), bytes.end()));
    }
    eng::testing::TempDir assets;
};
class ScreenFit : public SquaresFolder, public ::testing::WithParamInterface<ScreenSize> {};
using ScreenResize = SquaresFolder;

TEST_P(ScreenFit, ThePictureFillsTheSpaceBetweenTheBars) {
    const ScreenSize size = GetParam();
    testing::ScreenWorld world{assets.Path(), size.width, size.height};
    nb::ColoringController* test = world.Open("Test/squares");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->shapesData, nullptr);
    world.engine.StepFrames(30);  // the tools come in
    ExpectFitted(*test, size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, ScreenFit,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{480, 640},
                                           ScreenSize{1280, 800}, ScreenSize{1920, 1080},
                                           ScreenSize{800, 400}),
                         [](const ::testing::TestParamInfo<ScreenSize>& p) {
                             return std::to_string(p.param.width) + "x" +
                                    std::to_string(p.param.height);
                         });

// The point of the picture at the centre of the view, as shares of the picture's width and
// height from its lower-left corner, and the view's height in picture heights.
struct ViewOnPicture {
    eng::Vec2 centre;
    float heights = 0;
};

ViewOnPicture ViewOf(const nb::ColoringController& test, int width, int height) {
    const eng::Camera* camera = test.mainCamera.Get();
    const auto corners = test.canvasImage->rectTransform().WorldCorners();
    const eng::Vec3 at = camera->ScreenToWorldPoint(
        {static_cast<float>(width) / 2, static_cast<float>(height) / 2, 0});
    const float w = corners[2].x - corners[0].x, h = corners[2].y - corners[0].y;
    return {{(at.x - corners[0].x) / w, (at.y - corners[0].y) / h},
            2 * camera->OrthographicSize() / h};
}

// The screen changes size with a zoomed-in picture open, as a window resize does it: the
// picture is fitted again, the view keeps the point at its centre and its zoom on the
// picture (moved in where the new full view ends), the full view stays the full view, and
// a tap lands on the region under it.
TEST_F(ScreenResize, AResizeKeepsTheZoomedViewOnThePictureAndTapsStillLand) {
    testing::ScreenWorld world{assets.Path(), 270, 480};
    nb::ColoringController* test = world.Open("Test/squares");
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->shapesData, nullptr);
    world.engine.StepFrames(30);
    eng::Camera* camera = test->mainCamera.Get();
    const auto resize = [&](ScreenSize size) {
        world.renderer = eng::Renderer::CreateHeadless(size.width, size.height).value();
        world.ui->SetRenderer(world.renderer.get());
        world.input.SetScreenSize(size.width, size.height);
        world.engine.StepFrames(3);
        // Measured through the camera: only the full view shows the fit.
        if (camera->OrthographicSize() == 6) ExpectFitted(*test, size.width, size.height);
    };

    // The full view stays the full view.
    resize({640, 400});
    EXPECT_EQ(camera->OrthographicSize(), 6);
    resize({270, 480});
    EXPECT_EQ(camera->OrthographicSize(), 6);

    // Zoomed in 3x on square 4, left of the centre.
    camera->SetOrthographicSize(2);
    camera->transform().SetWorldPosition({-0.8f, -0.5f, -10});
    world.engine.Step();
    const ViewOnPicture before = ViewOf(*test, 270, 480);
    for (const ScreenSize size :
         {ScreenSize{640, 400}, ScreenSize{270, 480}, ScreenSize{480, 480}}) {
        resize(size);
        const ViewOnPicture after = ViewOf(*test, size.width, size.height);
        EXPECT_NEAR(after.centre.x, before.centre.x, 0.01f) << size.width << "x" << size.height;
        EXPECT_NEAR(after.centre.y, before.centre.y, 0.01f) << size.width << "x" << size.height;
        EXPECT_NEAR(after.heights, before.heights, 0.01f) << size.width << "x" << size.height;
    }

    // A view near the picture's left edge on a wide screen, whose full view reaches far
    // beside the picture, is moved in on a narrow one, where the full view ends at its edge.
    resize({1280, 400});
    camera->SetOrthographicSize(3);
    camera->transform().SetWorldPosition({-2.5f, 0, -10});
    world.engine.Step();
    resize({270, 480});
    const float size = camera->OrthographicSize();
    EXPECT_LT(size, 6);
    EXPECT_NEAR(camera->transform().WorldPosition().x, -(6 - size) * 270.0f / 480.0f, 1e-3f);

    // Square 4 (colour 0, the one selected) on the new layout, in view.
    eng::Vec2 at;
    ASSERT_TRUE(test->RegionScreenPoint(4, at));
    ASSERT_GE(at.x, 0);
    ASSERT_LE(at.x, 270);
    world.Tap(at);
    EXPECT_TRUE(test->shapesData->shapes[4].Colored);
}

}  // namespace
}  // namespace nb
