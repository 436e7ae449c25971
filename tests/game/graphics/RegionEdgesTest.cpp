// The colouring screen's soft region edges: drawn by the software renderer a diagonal edge
// ramps over a pixel in the region's current colour; each layer gives its regions' edges
// the colour they show there; a fill rewrites one region's edges only; a zoom rebuilds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/CanvasMesh.h"
#include "game/graphics/EdgeLayer.h"
#include "game/graphics/RegionEdges.h"
#include "tests/engine/ui/UiWorld.h"
#include "tests/game/graphics/GraphicsFixtures.h"

namespace nb {
namespace {

using eng::testing::UiWorld;

constexpr int kWidth = 100, kHeight = 70;

// kWidth x kHeight pixels: a red triangle below the diagonal and a triangle above it that
// takes the second colour, a gap about 2.5 pixels wide between them; both unfilled.
ShapesData Diagonal() {
    ShapesData p;
    p.imageWidth = kWidth;
    p.imageHeight = kHeight;
    p.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    Shape below;
    below.colorIndex = 0;
    below.bounds = Shape::ShapeBounds(0, 0, kWidth, kHeight);
    below.vertices = {{3, 0}, {100, 0}, {100, 67.9f}};
    below.triangles = {0, 1, 2};
    Shape above;
    above.id = 1;
    above.colorIndex = 1;
    above.bounds = Shape::ShapeBounds(0, 0, kWidth, kHeight);
    above.vertices = {{0, 3}, {95.7f, 70}, {0, 70}};
    above.triangles = {0, 2, 1};  // clockwise: the outward side comes from the geometry
    p.shapes = {below, above};
    return p;
}

struct Pixel {
    int r, g, b;
};

// The canvas and its edges on one rectangle, drawn as the screen stacks them.
struct EdgeScene {
    UiWorld w;
    testing::OpenController open{w.engine, Diagonal()};
    eng::RectTransform& rect = w.AddBox("Picture", kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight);
    CanvasGraphic& canvas = rect.gameObject().AddComponent<CanvasGraphic>();
    RegionEdges& edges = w.AddRect(rect.gameObject(), "Edges", {0, 0}, {1, 1}, {0, 0}, {0, 0})
                             .gameObject()
                             .AddComponent<RegionEdges>();

    std::unique_ptr<eng::Renderer> renderer;

    EdgeScene() {
        auto made = eng::Renderer::CreateHeadless(600, 800);  // the world's screen
        EXPECT_TRUE(made) << made.error();
        if (made) renderer = std::move(made.value());
        // The edges know the renderer they are drawn by, as on the screen.
        w.ui.SetRenderer(renderer.get());
        open.Show(canvas);
        open.Show(edges);
        canvas.Setup(true, false, false, false);
        edges.Setup(false, false);
        open.test().selectedIndex = 5;  // no region of it: nothing is highlighted
    }

    // Rebuilds what is dirty and draws the canvas, then the edges, in the frame's lower left
    // corner; returns that corner, rows top-down.
    eng::Image Draw() {
        canvas.set();
        edges.set();
        w.engine.Step();
        const eng::Affine at = eng::Affine::TRS({kWidth / 2.0f, kHeight / 2.0f, 0}, 0, {1, 1, 1});
        renderer->Clear({0.5f, 0.5f, 0.5f, 1});
        renderer->DrawMesh(canvas.Mesh(), at);
        renderer->DrawMesh(edges.Mesh(), at);
        auto frame = renderer->ReadPixels({0, 0, kWidth, kHeight});
        EXPECT_TRUE(frame) << frame.error();
        return frame ? std::move(frame.value()) : eng::Image(1, 1);
    }
};

Pixel At(const eng::Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return {p[0], p[1], p[2]};
}

bool Between(int v) {
    return v > 12 && v < 243;
}

// Across every row away from the corners: the pixels between the line (its darkest pixel)
// and the regions on either side. A hard edge never holds a pixel part-way between region
// and line; a soft one does in most rows (a pixel centre can still fall at the very end of
// the ramp). `belowColoured` says whether such a pixel on the red region's side must be red
// (filled) or grey (white fading into black).
void ExpectRamps(const eng::Image& image, bool belowColoured) {
    int rows = 0, upper = 0, lower = 0;
    for (int row = 8; row < kHeight - 8; ++row, ++rows) {
        int line = 0;
        for (int x = 0; x < kWidth; ++x)
            if (At(image, x, row).r < At(image, line, row).r) line = x;
        bool above = false, below = false;
        for (int x = line - 1; x >= 0 && At(image, x, row).r < 250; --x)
            above = above || Between(At(image, x, row).r);
        for (int x = line + 1; x < kWidth && At(image, x, row).r < 250; ++x) {
            const Pixel p = At(image, x, row);
            if (!Between(p.r)) continue;
            below = true;
            if (belowColoured)
                EXPECT_LT(p.g, 12) << "row " << row << ": the filled region's edge is not red";
            else
                EXPECT_GT(p.g, 12) << "row " << row << ": the unfilled region's edge is not grey";
        }
        upper += above ? 1 : 0;
        lower += below ? 1 : 0;
    }
    EXPECT_GE(upper * 4, rows * 3) << "the edge above the line is stair-stepped";
    EXPECT_GE(lower * 4, rows * 3) << "the edge below the line is stair-stepped";
}

TEST(RegionEdgesTest, ADiagonalEdgeRampsOverAPixelInTheRegionsCurrentColour) {
    EdgeScene scene;
    ExpectRamps(scene.Draw(), false);

    // A fill: the red region's edge turns red, the geometry stays.
    const int vertices = scene.edges.Mesh().currentVertCount();
    scene.open.picture().shapes[0].Colored = true;
    ExpectRamps(scene.Draw(), true);
    EXPECT_EQ(scene.edges.Mesh().currentVertCount(), vertices);
}

TEST(RegionEdgesTest, EachLayerGivesARegionTheColourItShowsThere) {
    const ShapesData picture = Diagonal();
    const eng::Color32 red{255, 0, 0, 255}, white{255, 255, 255, 255};
    const eng::Color32 grey = eng::Color32::From(kHighlightGrey);
    const eng::Color32 tint{0, 102, 255, 255}, none{0, 0, 0, 0};
    using Layer = EdgeColouring::Layer;
    struct Case {
        Layer layer;
        bool filled, selected, highlighting, pattern;
        RegionEdgeColour expected;
    } cases[] = {
        {Layer::Canvas, true, false, true, false, {red, true}},
        {Layer::Canvas, true, true, true, false, {red, true}},
        {Layer::Canvas, false, false, true, false, {white, true}},
        // Under the highlight the outer half is the highlight's to draw.
        {Layer::Canvas, false, true, true, false, {{255, 255, 255, 0}, true}},
        {Layer::Canvas, false, true, false, false, {white, true}},
        {Layer::Highlight, false, true, true, false, {grey, true}},
        {Layer::Highlight, false, true, true, true, {tint, true}},
        {Layer::Highlight, false, false, true, true, {none, false}},
        {Layer::Highlight, true, true, true, true, {none, false}},
    };
    for (const Case& c : cases) {
        Shape shape = picture.shapes[0];
        shape.Colored = c.filled;
        EdgeColouring colouring;
        colouring.layer = c.layer;
        colouring.selectedIndex = c.selected ? 0 : 1;
        colouring.highlighting = c.highlighting;
        colouring.pattern = c.pattern;
        colouring.tint = {0, 0.4f, 1, 1};
        const RegionEdgeColour got = EdgeColourOf(picture, shape, colouring);
        EXPECT_EQ(got, c.expected)
            << "layer " << static_cast<int>(c.layer) << " filled " << c.filled << " selected "
            << c.selected << " highlighting " << c.highlighting << " pattern " << c.pattern;
    }
}

TEST(RegionEdgesTest, AFillRewritesOneRegionAndAZoomRebuildsTheGeometry) {
    EdgeScene scene;
    ShapesData& picture = scene.open.picture();
    picture.shapes.push_back(picture.shapes[0]);  // a third region, apart from the others
    scene.Draw();
    const std::span<const eng::MeshVertex> before = scene.edges.Mesh().Vertices();
    const std::vector<eng::MeshVertex> kept(before.begin(), before.end());

    picture.shapes[1].Colored = true;
    scene.Draw();
    const std::span<const eng::MeshVertex> after = scene.edges.Mesh().Vertices();
    ASSERT_EQ(after.size(), kept.size());
    // Region 1's bands are the middle third of each half: only they change.
    const std::size_t half = kept.size() / 2, third = half / 3;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const bool mine = i % half >= third && i % half < 2 * third;
        if (mine) continue;
        EXPECT_EQ(after[i], kept[i]) << "vertex " << i << " of another region changed";
    }
    EXPECT_NE(after[half / 2].color, kept[half / 2].color) << "the filled region kept its colour";

    // A small zoom keeps the geometry; a larger one asks for a rebuild at pixel width.
    scene.rect.SetLocalScale({1.1f, 1.1f, 1});
    EXPECT_FALSE(scene.edges.MeshIsStale());
    scene.rect.SetLocalScale({2, 2, 1});
    EXPECT_TRUE(scene.edges.MeshIsStale());
    // The first region's third band is its diagonal: its outer half's width.
    auto bandWidth = [&] {
        const auto v = scene.edges.Mesh().Vertices();
        return std::hypot(v[10].position.x - v[9].position.x, v[10].position.y - v[9].position.y);
    };
    const float wide = bandWidth();
    scene.Draw();
    EXPECT_FALSE(scene.edges.MeshIsStale());
    const float narrow = bandWidth();
    EXPECT_NEAR(narrow, wide / 2, wide * 0.01f) << "the band stays a pixel wide on the screen";
}

TEST(RegionEdgesTest, TheHighlightsEdgesHoldOnlyTheHighlightedRegions) {
    EdgeScene scene;
    RegionEdges& highlight =
        scene.w.AddRect(scene.rect.gameObject(), "HighlightEdges", {0, 0}, {1, 1}, {0, 0}, {0, 0})
            .gameObject()
            .AddComponent<RegionEdges>();
    scene.open.Show(highlight);
    highlight.Setup(true, false);
    auto rebuild = [&] {
        highlight.set();
        scene.w.engine.Step();
        const auto v = highlight.Mesh().Vertices();
        return std::vector<eng::MeshVertex>(v.begin(), v.end());
    };
    scene.open.test().selectedIndex = 0;
    const std::vector<eng::MeshVertex> first = rebuild();
    ASSERT_EQ(first.size(), 3u * 8) << "the three edges of the one highlighted region";
    const eng::Color32 grey = eng::Color32::From(kHighlightGrey);
    EXPECT_EQ(first[0].color, (eng::Color32{grey.r, grey.g, grey.b, 128}));

    // Filled, its edges fade out in place; another colour selected, they are that colour's.
    scene.open.picture().shapes[0].Colored = true;
    const std::vector<eng::MeshVertex> filled = rebuild();
    ASSERT_EQ(filled.size(), first.size());
    for (const eng::MeshVertex& v : filled) EXPECT_EQ(v.color.a, 0);
    scene.open.test().selectedIndex = 1;
    const std::vector<eng::MeshVertex> second = rebuild();
    ASSERT_EQ(second.size(), 3u * 8);
    EXPECT_NE(second[0].position, first[0].position);
    EXPECT_EQ(second[0].color.a, 128);
}

}  // namespace
}  // namespace nb
