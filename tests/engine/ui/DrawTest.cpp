// Drawing through the software renderer: screen-space canvases on top of what cameras draw,
// rect masks clip, faders multiply alpha, a camera renders once into a render texture.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawingCache.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

// The pixel whose lower-left corner is (x, y), y up.
Color32 PixelAt(const Image& image, int x, int y) {
    return image.At(x, image.height - 1 - y);
}

UIImage& Box(UiWorld& w, GameObject& parent, float x, float y, float size, Color colour) {
    UIImage& image = w.AddBox(parent, "Box", x, y, size, size).gameObject().AddComponent<UIImage>();
    image.SetColor(colour);
    return image;
}

TEST(Draw, ScreenCanvasWithMaskAndFaderOverACamera) {
    UiWorld w;
    auto created = Renderer::CreateHeadless(60, 80);
    ASSERT_TRUE(created) << created.error();
    Renderer& renderer = *created.value();
    w.ui.SetRenderer(&renderer);
    w.canvas->SetReferenceWidth(0);  // one unit per pixel

    GameObject& camObject = w.engine.CreateObject("Camera");
    camObject.transform().SetLocalPosition({0, 0, -10});
    camObject.AddComponent<Camera>().SetBackgroundColor({0, 0, 1, 1});

    // A mask over the left half of the screen, holding a red square that crosses its edge.
    GameObject& mask = w.AddBox("Mask", 15, 40, 30, 80).gameObject();
    mask.AddComponent<RectMask2D>();
    Box(w, mask, 30, 40, 20, {1, 0, 0, 1});  // centred on the mask's right edge (x 30)
    // A white square behind a half-transparent fader.
    GameObject& faded = w.AddBox("Faded", 45, 10, 20, 20).gameObject();
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Box(w, faded, 10, 10, 20, {1, 1, 1, 1});

    w.engine.Step();
    const auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 25, 40), (Color32{255, 0, 0, 255})) << "inside the mask";
    EXPECT_EQ(PixelAt(*frame, 35, 40), (Color32{0, 0, 255, 255})) << "clipped: the camera's blue";
    EXPECT_EQ(PixelAt(*frame, 45, 60), (Color32{0, 0, 255, 255}));
    const Color32 half = PixelAt(*frame, 45, 10);
    EXPECT_NEAR(half.r, 127, 2);
    EXPECT_NEAR(half.b, 255, 2) << "half white over blue";
    w.ui.SetRenderer(nullptr);
}

TEST(Draw, CameraRendersWorldCanvasOnceIntoItsTexture) {
    UiWorld w;
    auto created = Renderer::CreateHeadless(40, 40);
    ASSERT_TRUE(created) << created.error();
    Renderer& renderer = *created.value();
    w.ui.SetRenderer(&renderer);

    RenderTexture target(20, 20);
    GameObject& camObject = w.engine.CreateObject("Capture");
    camObject.transform().SetLocalPosition({0, 0, -10});
    Camera& capture = camObject.AddComponent<Camera>();
    capture.SetOrthographicSize(1);  // 2 x 2 world units over 20 x 20 pixels
    capture.SetTargetTexture(&target);
    capture.SetBackgroundColor({0, 0, 0, 1});

    GameObject& world = w.engine.CreateObject("World");
    RectTransform& worldRect = EnsureRectTransform(world);
    worldRect.SetSizeDelta({1, 1});  // the middle half of the view
    world.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    w.AddRect(world, "Picture", {0, 0}, {1, 1}, {0, 0}, {0, 0})
        .gameObject()
        .AddComponent<RawImage>()
        .SetColor({0, 1, 0, 1});

    w.engine.Step();
    auto image = renderer.ReadPixels(target);
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelAt(*image, 10, 10), (Color32{0, 0, 0, 0})) << "not drawn until asked";

    capture.RequestRender();
    w.engine.Step();
    image = renderer.ReadPixels(target);
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelAt(*image, 10, 10), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*image, 2, 2), (Color32{0, 0, 0, 255}));

    // Rendering at once (from game code) draws the current state.
    world.GetComponentInChildren<RawImage>()->SetColor({1, 0, 1, 1});
    capture.Render();
    image = renderer.ReadPixels(target);
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelAt(*image, 10, 10), (Color32{255, 0, 255, 255}));
    w.ui.SetRenderer(nullptr);
}

// A disc of thin wedges in two colours (its own and black) over a grey square: many small
// triangles, none of them a rectangle.
class Wedges : public Graphic {
  protected:
    void OnPopulateMesh(MeshBuilder& vh) override {
        vh.Clear();
        const Rect r = rectTransform().LocalRect();
        AddQuad(vh, r, {128, 128, 128, 255});
        const Vec2 c = r.center();
        const float radius = std::min(r.width, r.height) * 0.45f;
        constexpr int kWedges = 48;
        for (int k = 0; k < kWedges; ++k) {
            const Color32 colour = k % 2 ? Color32::From(GetColor()) : Color32{0, 0, 0, 255};
            const int first = static_cast<int>(vh.Vertices().size());
            vh.AddVert({c.x, c.y, 0}, colour, {});
            for (const int j : {k, k + 1}) {
                const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kWedges;
                vh.AddVert({c.x + radius * std::cos(t), c.y + radius * std::sin(t), 0}, colour, {});
            }
            vh.AddTriangle(first, first + 1, first + 2);
        }
    }
};

TEST(Draw, ACachedGraphicLooksAsDrawnAndIsDrawnAgainOnlyWhenItChanges) {
    UiWorld w;
    auto created = Renderer::CreateHeadless(80, 80);
    ASSERT_TRUE(created) << created.error();
    Renderer& renderer = *created.value();
    w.ui.SetRenderer(&renderer);
    w.canvas->SetReferenceWidth(0);  // one unit per pixel
    RectTransform& box = w.AddBox("Wedges", 40.3f, 40.6f, 61, 57);
    Wedges& wedges = box.gameObject().AddComponent<Wedges>();
    wedges.SetColor({1, 0.5f, 0, 1});

    auto frame = [&] {
        renderer.Present();  // resets the counts
        renderer.Clear(Color::White());
        w.engine.Step();
        return renderer.ReadPixels().value();
    };
    const Image direct = frame();
    const std::int64_t directTriangles = renderer.Stats().triangles;
    ASSERT_GT(directTriangles, 40);

    wedges.SetDrawingCached(true);
    const Image first = frame();  // draws the wedges into the picture, then the picture
    EXPECT_GT(renderer.Stats().triangles, directTriangles);
    int differing = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (!(PixelAt(first, x, y) == PixelAt(direct, x, y))) ++differing;
    EXPECT_EQ(differing, 0);

    frame();  // from the picture alone
    EXPECT_EQ(renderer.Stats().triangles, 2);
    box.SetAnchoredPosition({40.7f, 41.2f});  // moved by less than a pixel: not drawn again
    frame();
    EXPECT_EQ(renderer.Stats().triangles, 2);

    wedges.SetColor({0, 0, 1, 1});  // a rebuilt mesh is drawn again
    const Image recoloured = frame();
    EXPECT_GT(renderer.Stats().triangles, 2);
    EXPECT_EQ(PixelAt(recoloured, 40, 63), (Color32{0, 0, 255, 255})) << "a blue wedge at the top";

    // A material's settings change without the mesh: drawn directly, never kept.
    Material fill(MaterialLook::FillLevel);
    wedges.SetMaterial(&fill);
    frame();
    frame();
    EXPECT_EQ(renderer.Stats().triangles, directTriangles);
    w.ui.SetRenderer(nullptr);
}

}  // namespace
}  // namespace eng
