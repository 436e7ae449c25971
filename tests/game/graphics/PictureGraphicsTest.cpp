// The canvas layer and number-label components on an interface canvas: what they read of
// the open colouring controller, their set-up, and when they leave their mesh alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/CanvasMesh.h"
#include "game/graphics/RegionNumbers.h"
#include "tests/engine/ui/UiWorld.h"
#include "tests/game/graphics/GraphicsFixtures.h"

namespace nb {
namespace {

using eng::MeshBuilder;
using eng::testing::UiWorld;

// The picture's 600 x 800 rectangle, centred on the 600 x 800 screen canvas.
eng::RectTransform& PictureRect(UiWorld& w, const char* name) {
    return w.AddBox(name, 300, 400, 600, 800);
}

// Runs the mesh builder directly, so the tests can compare a component's mesh with the builder's
// own. The frame repeats by hand the 600 x 800 rectangle of PictureRect and the 1200 x 1600 pixels
// of CanvasPicture; change one of them and this must follow.
MeshBuilder Expected(const ShapesData& picture, int selected, const CanvasLook& look) {
    MeshBuilder mesh;
    BuildCanvasMesh(mesh, picture, selected, {600, 800, {0.5f, 0.5f}, 1200, 1600}, look);
    return mesh;
}

TEST(CanvasGraphicTest, LayersRebuildFromTheOpenControllerInTheirMode) {
    UiWorld w;
    testing::OpenController open(w.engine, testing::CanvasPicture());
    CanvasGraphic& canvas =
        open.Show(PictureRect(w, "Canvas").gameObject().AddComponent<CanvasGraphic>());
    CanvasGraphic& highlight =
        open.Show(PictureRect(w, "Highlight").gameObject().AddComponent<CanvasGraphic>());
    eng::Texture pattern(8, 8);
    highlight.SetTexture(&pattern);
    highlight.SetColor({1.0f, 0.5f, 0.0f, 0.6f});
    highlight.SetUVRect({0, 0, 2, 3});
    // Judged by the looks compared below, the first flag adds the backing quad, the second picks
    // highlight mode and the fourth the pattern.
    canvas.Setup(true, false, false, false);
    // The texture is assigned before this call because Setup decides whether it stays: with the
    // pattern flag it is kept, without it (further down) it is dropped.
    highlight.Setup(false, true, false, true);
    ASSERT_EQ(highlight.GetTexture(), &pattern) << "the pattern mode keeps its texture";
    open.test().selectedIndex = 1;
    canvas.set();
    highlight.set();
    // set() only asks for new content; the meshes are read after the engine has stepped.
    w.engine.Step();

    CanvasLook canvasLook;
    canvasLook.addBackground = true;
    const MeshBuilder canvasMesh = Expected(open.picture(), 1, canvasLook);
    EXPECT_THAT(canvas.Mesh().Vertices(), ::testing::ElementsAreArray(canvasMesh.Vertices()));
    EXPECT_THAT(canvas.Mesh().Indices(), ::testing::ElementsAreArray(canvasMesh.Indices()));
    CanvasLook highlightLook;
    highlightLook.isHighlight = true;
    highlightLook.zoneEffect = true;
    highlightLook.hasTexture = true;
    highlightLook.tint = highlight.GetColor();
    highlightLook.uvRect = {0, 0, 2, 3};
    const MeshBuilder highlightMesh = Expected(open.picture(), 1, highlightLook);
    EXPECT_THAT(highlight.Mesh().Vertices(), ::testing::ElementsAreArray(highlightMesh.Vertices()));
    // The point is measured in rectangle units from a corner: (300, 400) is halfway across 600 x
    // 800, so a UV rect 2 wide and 3 high gives (1, 1.5).
    EXPECT_EQ(highlight.GetUV({300, 400}), (eng::Vec2{1, 1.5f}));

    // Filling the highlighted square: both layers follow at the next rebuild.
    open.picture().shapes[1].Colored = true;
    canvas.set();
    highlight.set();
    w.engine.Step();
    // Vertices 0 to 3 are the backing quad and 4 to 6 the first triangle, so 7 is the square's
    // first corner. Channels are cut, not rounded: 0.5 x 255 = 127.5 becomes 127 and 0.25 x 255 =
    // 63.75 becomes 63.
    EXPECT_EQ(canvas.Mesh().Vertices()[7].color, (eng::Color32{0, 127, 63, 127}));
    for (const eng::MeshVertex& v : highlight.Mesh().Vertices())
        EXPECT_EQ(v.color, (eng::Color32{0, 0, 0, 0}));

    // Highlighting turned off: the plain grey, even though a texture was assigned.
    open.picture().shapes[1].Colored = false;
    highlight.Setup(false, true, false, false);
    EXPECT_EQ(highlight.GetTexture(), nullptr);
    highlight.set();
    w.engine.Step();
    // A highlight has no backing quad, so the square starts at vertex 3, right after the first
    // triangle.
    EXPECT_EQ(highlight.Mesh().Vertices()[3].color, (eng::Color32{204, 204, 204, 255}));
}

TEST(CanvasGraphicTest, EmptyWithoutAControllerAndUntouchedWhileDisabled) {
    UiWorld w;
    CanvasGraphic& canvas = PictureRect(w, "Canvas").gameObject().AddComponent<CanvasGraphic>();
    canvas.Setup(true, false, false, false);
    canvas.set();
    w.engine.Step();
    EXPECT_EQ(canvas.Mesh().currentVertCount(), 0) << "no controller: no backing quad either";

    testing::OpenController open(w.engine, testing::CanvasPicture());
    open.Show(canvas);
    canvas.set();
    w.engine.Step();
    // Backing quad 4, triangle 3, square 4, triangle 3: the region without a colour has vertices
    // too.
    ASSERT_EQ(canvas.Mesh().currentVertCount(), 14);

    // A disabled layer keeps what it had even when asked to rebuild.
    canvas.SetEnabled(false);
    // The picture is emptied so that a rebuild that did run would change the count; Rebuild is
    // also called directly, without waiting for a step.
    open.picture().shapes.clear();
    canvas.SetVerticesDirty();
    canvas.Rebuild();
    EXPECT_EQ(canvas.Mesh().currentVertCount(), 14);

    // Once the controller is gone its source reads nothing.
    open.Destroy();
    canvas.SetEnabled(true);
    canvas.set();
    w.engine.Step();
    EXPECT_EQ(canvas.Mesh().currentVertCount(), 0) << "a controller gone: nothing";
}

// The font library is a fixture member, so it outlives the UiWorld local to each test body and the
// labels in it that use the font. Without the system font the tests are skipped, not failed.
class RegionNumbersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = fonts.LoadSystemFont(eng::system_fonts::kDejaVuSans);
        if (!loaded) GTEST_SKIP() << loaded.error();
        font = loaded.value();
    }
    RegionNumbers& MakeLabels(UiWorld& w) {
        RegionNumbers& t = PictureRect(w, "Numbers").gameObject().AddComponent<RegionNumbers>();
        t.SetFont(font);
        t.SetFontSize(40);
        t.SetAlignment(eng::TextAnchor::MiddleCenter);
        t.SetLineSpacing(1);
        t.SetBestFitSizes(10, 60);
        // The digits must stay in this order: the glyph of digit d is found by position, as the
        // six vertices from 6 d on.
        t.SetText("0123456789");
        return t;
    }
    eng::FontLibrary fonts;
    eng::Font* font = nullptr;
};

TEST_F(RegionNumbersTest, ShowsItsOwnDigitsUntilAPictureIsOpen) {
    UiWorld w;
    RegionNumbers& labels = MakeLabels(w);
    w.engine.Step();
    std::vector<eng::UIVertex> stream;
    labels.Mesh().GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 60u) << "the ten digits as laid out";
}

TEST_F(RegionNumbersTest, LabelsSitOnTheirRegionsAndHideWhenSmall) {
    UiWorld w;
    ShapesData picture;
    picture.imageWidth = 1200;
    picture.imageHeight = 1600;
    auto region = [](int colorIndex, int x, int y, int size) {
        Shape s;
        s.colorIndex = colorIndex;
        s.numberX = x;
        s.numberY = y;
        s.numberSize = size;
        return s;
    };
    // Labels show the colour index plus one, so these regions would read 1, 12 and 3. The first
    // sits at the picture's centre, which is (0, 0) in the rectangle.
    picture.shapes = {region(0, 600, 800, 40), region(11, 200, 300, 60), region(2, 0, 0, 20)};
    picture.shapes[2].Colored = true;
    // The controller gets its own copy: later changes must go through open.picture(), while the
    // local picture keeps its regions for the measurements below.
    testing::OpenController open(w.engine, picture);
    RegionNumbers& labels = open.Show(MakeLabels(w));
    w.engine.Step();

    std::vector<eng::UIVertex> stream;
    labels.Mesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 18u) << "'1' and '12'; the filled region has none";
    auto centre = [&](size_t first, size_t count) {
        float l = 1e9f, r = -1e9f, b = 1e9f, t = -1e9f;
        for (size_t i = first; i < first + count; ++i) {
            l = std::min(l, stream[i].position.x);
            r = std::max(r, stream[i].position.x);
            b = std::min(b, stream[i].position.y);
            t = std::max(t, stream[i].position.y);
        }
        return eng::Vec2{(l + r) / 2, (b + t) / 2};
    };
    const eng::Vec2 one = centre(0, 6), twelve = centre(6, 12);
    EXPECT_NEAR(one.x, 0, 1e-3);
    EXPECT_NEAR(one.y, 0, 1e-3);
    // Pixel 200 of 1200 is 100 units from the left edge of a 600 wide rectangle, whose centre is
    // at 300, hence -200.
    EXPECT_NEAR(twelve.x, 200.0f / 2 - 300, 1e-3);
    EXPECT_LT(stream[6].position.x, stream[12].position.x) << "'1' left of '2'";

    // Seen at a scale where 9 pixels of digit take more room than the size-40 region has but
    // less than the size-60 region's: only the larger label remains.
    const float small = labels.RoomHeight(picture.shapes[0]);
    const float large = labels.RoomHeight(picture.shapes[1]);
    ASSERT_LT(small, large);
    // Dividing by the geometric mean puts the 9 pixel limit between the two heights. With heights
    // 20 and 45 the mean is 30 and the scale 0.3, giving 6 and 13.5 pixels.
    labels.pixelsPerUnit = 9 / std::sqrt(small * large);
    // The scale is a plain field, so the mesh has to be marked dirty by hand after it changes.
    labels.SetVerticesDirty();
    w.engine.Step();
    labels.Mesh().GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 12u);

    // An open picture with no regions must give an empty mesh, not fall back to the ten digits
    // shown when no picture is open.
    open.picture().shapes.clear();
    labels.SetVerticesDirty();
    w.engine.Step();
    EXPECT_EQ(labels.Mesh().currentVertCount(), 0) << "a picture without regions: nothing";
}

}  // namespace
}  // namespace nb
