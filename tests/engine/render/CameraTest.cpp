// The orthographic camera: its maths as a value, and the component on an object.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

// The tolerance is absolute and serves both pixels and world units, as the helper is used for
// either.
void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(OrthographicView, MapsScreenPixelsToWorldAndBack) {
    // A 1080 x 1920 portrait screen, size 3: the view is 3.375 wide each side, 3 high.
    OrthographicView view;
    view.position = {1, 2, -10};
    view.size = 3;
    view.pixelWidth = 1080;
    view.pixelHeight = 1920;
    // Size is half the visible height, so 3 shows 6 units: 1920 / 6 = 320 pixels per unit. Half
    // the width is 3 x 0.5625 = 1.6875 units.
    EXPECT_FLOAT_EQ(view.Aspect(), 0.5625f);
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 320.0f);

    struct Case {
        Vec3 screen;
        Vec3 world;
    };
    // Screen z is the distance in front of the camera, so from a camera at z -10 a point with z 10
    // lies at world z 0, and one with z 0 at -10. Each row is checked in both directions.
    const Case cases[] = {
        {{540, 960, 10}, {1, 2, 0}},               // the centre, 10 in front of the camera
        {{0, 0, 0}, {1 - 1.6875f, -1, -10}},       // bottom-left corner
        {{1080, 1920, 0}, {1 + 1.6875f, 5, -10}},  // top-right corner
        {{860, 960, 0}, {2, 2, -10}},              // 320 pixels right = one unit
    };
    for (const Case& c : cases) {
        ExpectNear(view.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(view.WorldToScreenPoint(c.world), c.screen);
    }
    const Rect visible = view.VisibleWorld();
    EXPECT_NEAR(visible.x, 1 - 1.6875f, 1e-4f);
    EXPECT_NEAR(visible.height, 6, 1e-4f);

    // A pointer movement of d pixels moves the world point by d x 2 x size / height.
    const Vec3 a = view.ScreenToWorldPoint({100, 100, 0});
    // With 6 units over 1920 pixels, 64 pixels to the right are 0.2 units and 32 pixels down are
    // -0.1.
    const Vec3 b = view.ScreenToWorldPoint({100 + 64, 100 - 32, 0});
    EXPECT_NEAR(b.x - a.x, 64 * 2 * 3 / 1920.0f, 1e-4f);
    EXPECT_NEAR(b.y - a.y, -32 * 2 * 3 / 1920.0f, 1e-4f);
}

// Ten units over 100 pixels make 10 pixels per unit, so a point 5 units along the camera's right
// lands 50 pixels from the centre, at x 100.
TEST(OrthographicView, RotatedCameraTurnsTheWorldTheOtherWay) {
    OrthographicView view;
    view.position = {0, 0, -10};
    view.rotation = 90;  // the camera turned counter-clockwise
    view.size = 5;
    view.pixelWidth = 100;
    view.pixelHeight = 100;
    // The camera's right now points along world +y, so +y shows at the right edge.
    ExpectNear(view.WorldToScreenPoint({0, 5, 0}), {100, 50, 10});
    ExpectNear(view.ScreenToWorldPoint({100, 50, 0}), {0, 5, -10});
}

// Stands in for real drawing: it only notes which cameras were passed to it, in order, and does
// not own them.
class Recorder : public CameraDrawer {
  public:
    void DrawCamera(Camera& camera) override { drawn.push_back(&camera); }
    std::vector<Camera*> drawn;
};

TEST(Camera, FollowsItsTransformAndOutputSize) {
    Engine engine;
    GameObject& object = engine.CreateObject("Main Camera");
    object.transform().SetLocalPosition({2, -1, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(6);
    camera.SetScreenSize(540, 960);
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    ExpectNear(camera.ScreenToWorldPoint({270, 480, 10}), {2, -1, 0});
    // Size 6 gives 960 / 12 = 80 pixels per unit. The point is 6 units above the camera, 480
    // pixels over the centre at 480, which is the top edge.
    ExpectNear(camera.WorldToScreenPoint({2, 5, 0}), {270, 960, 10});

    // With a target texture the target's size is the output.
    RenderTexture target(200, 100);
    camera.SetTargetTexture(&target);
    EXPECT_EQ(camera.PixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    {
        RenderTexture gone(10, 10);
        camera.SetTargetTexture(&gone);
    }
    EXPECT_EQ(camera.TargetTexture(), nullptr);  // a deleted target reads as none
    // With the target gone the camera falls back to the screen size set earlier, which a target
    // overrides but does not erase.
    EXPECT_EQ(camera.PixelWidth(), 540);
}

TEST(Camera, RenderDrawsAtOnceThroughItsDrawerEvenWhenInactive) {
    Engine engine;
    GameObject& object = engine.CreateObject("Capture");
    Camera& camera = object.AddComponent<Camera>();
    object.SetActive(false);

    MemoryLog log;
    // Without a drawer, Render logs a message and returns instead of failing.
    camera.Render();
    EXPECT_EQ(log.Count("has no drawer"), 1);

    Recorder recorder;
    camera.SetDrawer(&recorder);
    camera.RequestRender();
    camera.Render();
    ASSERT_EQ(recorder.drawn.size(), 1u);
    EXPECT_EQ(recorder.drawn[0], &camera);
    EXPECT_FALSE(camera.RenderRequested());  // drawn, so the request is served

    camera.RequestRender();
    // Taking a request also clears it, so the second call finds none and one request leads to one
    // drawing.
    EXPECT_TRUE(camera.TakeRenderRequest());
    EXPECT_FALSE(camera.TakeRenderRequest());
}

TEST(Camera, MainIsTheMarkedCameraElseTheFirstDrawingToTheFrame) {
    Engine engine;
    RenderTexture target(4, 4);
    Camera& offscreen = engine.CreateObject("Off").AddComponent<Camera>();
    offscreen.SetTargetTexture(&target);
    // A camera that draws to a texture is not picked as the main one, even when it is the only
    // camera.
    EXPECT_EQ(Camera::Main(engine), nullptr);

    Camera& first = engine.CreateObject("First").AddComponent<Camera>();
    Camera& marked = engine.CreateObject("Marked").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), &first);
    marked.SetMain(true);
    EXPECT_EQ(Camera::Main(engine), &marked);
    // The mark counts only while the object is active; after that the choice falls back to the
    // first camera drawing to the frame.
    marked.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), &first);
}

TEST(Camera, FrameCamerasComeInDepthOrderAndOutputsAreClearedToTheBackground) {
    Engine engine;
    RenderTexture target(4, 2);
    Camera& offscreen = engine.CreateObject("Off").AddComponent<Camera>();
    offscreen.SetTargetTexture(&target);
    offscreen.SetBackgroundColor({0, 0, 1, 1});
    Camera& top = engine.CreateObject("Top").AddComponent<Camera>();
    top.SetDepth(2);
    Camera& back = engine.CreateObject("Back").AddComponent<Camera>();
    back.SetDepth(-1);
    Camera& off = engine.CreateObject("Disabled").AddComponent<Camera>();
    off.SetEnabled(false);
    // The order is by rising depth, -1 before 2, so later cameras draw over earlier ones, though
    // they were created the other way round. The off-screen and the disabled camera are left out.
    EXPECT_EQ(Camera::FrameCameras(engine), (std::vector<Camera*>{&back, &top}));

    auto created = Renderer::CreateHeadless(6, 3);
    ASSERT_TRUE(created) << created.error();
    Renderer& renderer = *created.value();
    back.SetBackgroundColor({1, 0, 0, 1});
    {
        // BeginOutput selects the camera's output and clears it to the background colour. The
        // scope it returns must be kept while drawing, and its end puts the former target back,
        // which is why each one has its own block.
        TargetScope scope = back.BeginOutput(renderer);
        EXPECT_EQ(back.PixelWidth(), 6);  // the frame's size became the screen size
    }
    {
        TargetScope scope = offscreen.BeginOutput(renderer);
        EXPECT_EQ(renderer.Target(), &target);
    }
    EXPECT_EQ(renderer.Target(), nullptr);
    // This is the last pixel of the 6 x 3 frame, so the clear covered more than a corner near the
    // origin.
    EXPECT_EQ(renderer.ReadPixels()->At(5, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(renderer.ReadPixels(target)->At(0, 0), (Color32{0, 0, 255, 255}));

    // Without a clear, the red left by the back camera must still be there: this is how cameras
    // are layered in one frame.
    top.SetClearMode(CameraClear::Nothing);
    TargetScope scope = top.BeginOutput(renderer);
    EXPECT_EQ(renderer.ReadPixels()->At(0, 0), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace eng
