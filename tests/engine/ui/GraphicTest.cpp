// Graphics: meshes are rebuilt only when dirty, once per frame; image fill geometry; the
// standard image, raw image and the base quad.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

// A game-style graphic: fills the mesh itself and counts its rebuilds.
class CountingGraphic : public Graphic {
  public:
    int rebuilds = 0;

  protected:
    // Counts the call, then lets the base class build its quad, so the mesh stays real and the
    // test can check its four vertices.
    void OnPopulateMesh(MeshBuilder& vh) override {
        ++rebuilds;
        Graphic::OnPopulateMesh(vh);
    }
};

// Area covered by the triangles of a mesh, and their centroid (area-weighted).
struct Coverage {
    float area = 0;
    Vec2 centroid;
};

// Adds up the mesh triangle by triangle. Overlapping triangles count twice, so a fill that covers
// a spot two times shows up as too much area.
Coverage Cover(const MeshBuilder& mesh) {
    Coverage c;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    Vec2 weighted;
    // Comparing i + 2 with the size, rather than subtracting from the unsigned size, makes an
    // empty mesh skip the loop instead of wrapping round.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position.xy(), b = v[idx[i + 1]].position.xy(),
                   d = v[idx[i + 2]].position.xy();
        // Half the cross product of two edges; the absolute value makes the winding order
        // irrelevant.
        const float area = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        c.area += area;
        // The triangle's own centroid is (a + b + d) / 3, weighted here by its area.
        weighted += (a + b + d) * (area / 3);
    }
    // A mesh without area would divide by zero, so its centroid keeps the default.
    if (c.area > 0) c.centroid = weighted / c.area;
    return c;
}

TEST(Graphic, RebuildsOnlyWhenDirtyAndOncePerFrame) {
    UiWorld w;
    w.AddBox("G", 100, 100, 50, 50);
    auto& g = w.canvasObject->GetChild(0).AddComponent<CountingGraphic>();
    w.engine.Step();
    EXPECT_EQ(g.rebuilds, 1) << "a new graphic builds its mesh";
    w.engine.StepFrames(3);
    EXPECT_EQ(g.rebuilds, 1) << "nothing changed";

    // Vertices, colour and size are all changed between two steps, so the count may rise by one at
    // most.
    g.SetVerticesDirty();
    g.SetColor({1, 0, 0, 1});
    g.rectTransform().SetSizeDelta({60, 60});
    w.engine.Step();
    EXPECT_EQ(g.rebuilds, 2) << "several marks, one rebuild";
    // Vertices are relative to the pivot, so position and scale act through the transform and
    // leave the mesh as it is.
    g.rectTransform().SetAnchoredPosition({300, 300});
    g.rectTransform().SetLocalScale({2, 2, 1});
    w.engine.Step();
    EXPECT_EQ(g.rebuilds, 2) << "moving or scaling keeps the local mesh";

    g.gameObject().SetActive(false);
    // The mark made while inactive and the reactivation below together cost one rebuild, in the
    // first step after the graphic is active again.
    g.SetVerticesDirty();
    w.engine.Step();
    EXPECT_EQ(g.rebuilds, 2) << "an inactive graphic waits";
    g.gameObject().SetActive(true);
    w.engine.Step();
    EXPECT_EQ(g.rebuilds, 3);
    EXPECT_EQ(g.Mesh().currentVertCount(), 4);
}

TEST(ImageFill, AmountsCoverTheirShare) {
    // Unequal sides expose swapped axes, and a corner at the origin lets the UV check divide
    // positions by the size.
    const Rect rect{0, 0, 200, 100};
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;    // of the rect's area
        Vec2 centroid;  // where the covered part sits
    };
    // The eighth from the top is the triangle (100, 50), (100, 100), (200, 100): area 2500 of
    // 20000, centroid (133.3, 83.3). Radial shares are thus cut towards the rectangle's corners.
    // Three quarters anticlockwise from the right leaves out the lower-right quarter.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {25, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {175, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {100, 75}},
        {"radial from the bottom, clockwise: left half",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         0.5f,
         {50, 50}},
        {"radial from the bottom, anticlockwise: right half",
         FillMethod::Radial360,
         0,
         false,
         0.5f,
         0.5f,
         {150, 50}},
        {"radial from the top, an eighth clockwise",
         FillMethod::Radial360,
         2,
         true,
         0.125f,
         0.125f,
         {100 + 200 / 6.0f, 100 - 50 / 3.0f}},
        {"radial three quarters from the right",
         FillMethod::Radial360,
         1,
         false,
         0.75f,
         0.75f,
         {100 - 50 / 3.0f, 50 + 25 / 3.0f}},
        {"nothing", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {0, 0}},
        {"over the top is all", FillMethod::Vertical, 0, true, 1.5f, 1.0f, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshBuilder mesh;
        AddFilledQuad(mesh, rect, {0, 0, 1, 1}, {255, 255, 255, 255}, c.method, c.origin, c.amount,
                      c.clockwise);
        const Coverage got = Cover(mesh);
        EXPECT_NEAR(got.area, c.share * 200 * 100, 0.5f);
        // An empty fill has no centroid to compare; its area check is enough.
        if (c.share > 0) {
            EXPECT_NEAR(got.centroid.x, c.centroid.x, 0.05f);
            EXPECT_NEAR(got.centroid.y, c.centroid.y, 0.05f);
        }
        for (const MeshVertex& v : mesh.Vertices()) {  // UVs follow the positions
            // The UV rectangle is the full 0 to 1, so a cut at x = 50 must carry u = 0.25 or the
            // picture would be squeezed into the filled part.
            EXPECT_NEAR(v.uv.x, v.position.x / 200, 1e-5);
            EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-5);
        }
    }
}

TEST(UIImage, FilledImageRebuildsWithItsAmount) {
    UiWorld w;
    w.AddBox("I", 100, 100, 80, 40);
    auto& image = w.canvasObject->GetChild(0).AddComponent<UIImage>();
    image.SetType(UIImage::Type::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    w.engine.Step();
    EXPECT_NEAR(Cover(image.Mesh()).area, 1600, 0.01f);
    // An amount above 1 is clamped when set, so the getter reports 1 and the mesh covers the full
    // 80 x 40 = 3200, twice the half fill above.
    image.SetFillAmount(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    w.engine.Step();
    EXPECT_NEAR(Cover(image.Mesh()).area, 3200, 0.01f);
}

TEST(RawImage, QuadCarriesTintAndUvRectangle) {
    UiWorld w;
    w.AddBox("R", 100, 100, 80, 40);
    auto& raw = w.canvasObject->GetChild(0).AddComponent<RawImage>();
    raw.SetColor({1, 0.5f, 0, 1});
    // The rectangle is x, y, width, height: the far corner gets u = 0.25 + 0.5 = 0.75 and v = 0 +
    // 2 = 2, which is not clamped to 1.
    raw.SetUVRect({0.25f, 0, 0.5f, 2});
    w.engine.Step();
    const auto& v = raw.Mesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Half intensity is 127.5 and is cut down to 127, not rounded up.
    EXPECT_EQ(v[0].color, (Color32{255, 127, 0, 255}));
    EXPECT_EQ(v[0].position, (Vec3{-40, -20, 0}));
    EXPECT_EQ(v[0].uv, (Vec2{0.25f, 0}));
    EXPECT_EQ(v[2].position, (Vec3{40, 20, 0}));
    EXPECT_EQ(v[2].uv, (Vec2{0.75f, 2}));
}

}  // namespace
}  // namespace eng
