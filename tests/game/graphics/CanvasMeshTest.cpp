// The three canvas layers' meshes on a small picture: the canvas with its backing quad, the
// highlight overlay (grey or pattern) and the special overlay, and the position mapping.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/graphics/CanvasMesh.h"
#include "tests/game/graphics/GraphicsFixtures.h"

namespace nb {
namespace {

using eng::Color32;
using eng::MeshBuilder;
using eng::Vec2;
using eng::Vec3;

// One small picture is built into a mesh under different CanvasLook settings, and the positions,
// colours, UVs and indices are compared vertex by vertex. Regions come out in picture order: a
// filled triangle of colour 0, an unfilled square of colour 1 and a triangle without a colour, at
// vertices 0 to 2, 3 to 6 and 7 to 9. The plain canvas puts four backing vertices in front, which
// shifts all of these by four; the two overlays have no backing. The expected numbers come from
// PictureFrame, which maps picture points into the rectangle and is tested by itself further down.
constexpr Color32 kTransparent{0, 0, 0, 0};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGrey{204, 204, 204, 255};

// A 600 x 800 rectangle with its pivot at the centre, over a 1200 x 1600 picture.
PictureFrame CentredFrame() {
    // Picture units shrink by half on both axes (600 / 1200 and 800 / 1600), then the pivot's
    // offset of (300, 400) is taken off. Picture point (700, 800) thus lands at (50, 0).
    return {600, 800, {0.5f, 0.5f}, 1200, 1600};
}

// Mesh order is kept, so entry i belongs to vertex i; UVs below does the same.
std::vector<Color32> Colours(const MeshBuilder& mesh) {
    std::vector<Color32> out;
    for (const eng::MeshVertex& v : mesh.Vertices()) out.push_back(v.color);
    return out;
}

std::vector<Vec2> UVs(const MeshBuilder& mesh) {
    std::vector<Vec2> out;
    for (const eng::MeshVertex& v : mesh.Vertices()) out.push_back(v.uv);
    return out;
}

TEST(CanvasMeshTest, CanvasIsABlackBackingThenRegionsInPaletteColourOrWhite) {
    const ShapesData picture = testing::CanvasPicture();
    MeshBuilder mesh;
    mesh.AddVert({1, 2, 3}, kWhite, {});  // a previous mesh: the rebuild starts afresh
    CanvasLook canvas;
    canvas.addBackground = true;
    BuildCanvasMesh(mesh, picture, 0, CentredFrame(), canvas);

    // Four backing vertices, then three, four and three for the regions. The vertex added above
    // isn't among them.
    ASSERT_EQ(mesh.currentVertCount(), 4 + 3 + 4 + 3);
    const std::vector<Vec3> positions = {
        // backing quad: the rectangle's corners around the pivot
        {-300, -400},
        {-300, 400},
        {300, 400},
        {300, -400},
        // region 0: picture (600, 800) is the rectangle's centre
        {0, 0},
        {50, 0},
        {0, 50},
        // region 1 from the picture's origin
        {-300, -400},
        {-150, -400},
        {-150, -200},
        {-300, -200},
        // region 2 near the top-right corner
        {250, 350},
        {299.5f, 350},
        {250, 399.5f},
    };
    for (size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(mesh.Vertices()[i].position, positions[i]) << "vertex " << i;

    const Color32 filled{204, 51, 255, 255};  // 0.8 -> 204, 0.2 -> 51 (clamped, truncated)
    const Color32 black{0, 0, 0, 255};
    EXPECT_EQ(Colours(mesh),
              (std::vector<Color32>{black, black, black, black, filled, filled, filled, kWhite,
                                    kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}))
        << "a filled region in its colour, an unfilled one and one without colour white";
    // All four backing corners carry the pivot's offset as their UV, not a corner of a texture,
    // while region vertices have (0, 0) in this look.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh.Vertices()[size_t(i)].uv, (Vec2{300, 400}));
    for (int i = 4; i < 14; ++i) EXPECT_EQ(mesh.Vertices()[size_t(i)].uv, (Vec2{0, 0}));
    // The backing takes vertices 0 to 3 and the first region 4 to 6, so the square's own indices
    // 0, 1, 2, 2, 3, 0 become 7, 8, 9, 9, 10, 7.
    EXPECT_THAT(mesh.Indices(), ::testing::ElementsAreArray(
                                    {0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 7, 11, 13, 12}))
        << "region indices are offset by the vertices before them";
}

TEST(CanvasMeshTest, HighlightMarksOnlyUnfilledRegionsOfTheSelectedColour) {
    const ShapesData picture = testing::CanvasPicture();
    // Without a backing quad the regions start at vertex 0, so the square's indices are offset by
    // 3 and the last triangle's by 7.
    const std::vector<int> regionIndices = {0, 1, 2, 3, 4, 5, 5, 6, 3, 7, 9, 8};
    struct Case {
        const char* name;
        int selected;
        bool zone;
        bool texture;
        Color32 square;  // the unfilled square of colour 1
        std::vector<Vec2> squareUV;
    };
    const std::vector<Vec2> none(4, Vec2{0, 0});
    // Pattern UVs: (p + (W / 2, H / 2)) / (W, H) x the UV rectangle's size (2, 3).
    const std::vector<Vec2> pattern = {{1, 1.5f}, {2, 1.5f}, {2, 3}, {1, 3}};
    // Channels are scaled by 255 and truncated: 0.5 gives 127.5 and so 127, and 0.6 gives 153.
    const Color32 tint{255, 127, 0, 153};
    // The pattern needs both zoneEffect and a texture; with either one missing the square turns
    // grey. In the last case colour 0 is selected, whose region is already filled, so the unfilled
    // square of colour 1 stays transparent.
    const std::vector<Case> cases = {
        {"grey", 1, false, false, kGrey, none},
        {"pattern", 1, true, true, tint, pattern},
        {"pattern without a texture draws grey", 1, true, false, kGrey, none},
        {"grey even with a texture", 1, false, true, kGrey, none},
        {"every region of the colour filled", 0, true, true, kTransparent, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasLook look;
        look.isHighlight = true;
        look.isSpecial = true;  // ignored in highlight mode
        look.zoneEffect = c.zone;
        look.hasTexture = c.texture;
        look.tint = {1.0f, 0.5f, 0.0f, 0.6f};
        look.uvRect = {0.25f, 0.5f, 2, 3};  // offsets are not added
        MeshBuilder mesh;
        BuildCanvasMesh(mesh, picture, c.selected, CentredFrame(), look);
        // Regions that aren't highlighted keep their vertices and turn transparent, so the vertex
        // and index layout is the same in all the cases.
        ASSERT_EQ(mesh.currentVertCount(), 10) << "every region is emitted, without a backing";
        EXPECT_THAT(mesh.Indices(), ::testing::ElementsAreArray(regionIndices));
        const std::vector<Color32> colours = Colours(mesh);
        const std::vector<Vec2> uvs = UVs(mesh);
        // The filled triangle and the colourless one, which no case may highlight.
        for (int i : {0, 1, 2, 7, 8, 9}) {
            EXPECT_EQ(colours[size_t(i)], kTransparent) << "filled or colourless vertex " << i;
            EXPECT_EQ(uvs[size_t(i)], (Vec2{0, 0}));
        }
        // In the pattern, p is in picture units while W and H are the rectangle's 600 and 800. The
        // square's corner (300, 400) gives (300 + 300) / 600 x 2 = 2 and (400 + 400) / 800 x 3 =
        // 3.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(colours[3 + i], c.square) << "square vertex " << i;
            EXPECT_EQ(uvs[3 + i], c.squareUV[i]) << "square vertex " << i;
        }
    }
}

TEST(CanvasMeshTest, SpecialShowsThePaintedTextureInsideFilledRegionsOnly) {
    const ShapesData picture = testing::CanvasPicture();
    CanvasLook look;
    look.isSpecial = true;
    look.hasTexture = true;
    look.uvRect = {0.5f, 0.5f, 2, 3};
    MeshBuilder mesh;
    // Colour 1 is selected although the filled region has colour 0: the special overlay goes by
    // what is filled, not by the selection.
    BuildCanvasMesh(mesh, picture, 1, CentredFrame(), look);
    ASSERT_EQ(mesh.currentVertCount(), 10);
    // The filled triangle samples the texture stretched once over the picture:
    // (p.x / imageWidth x uvWidth, p.y / imageHeight x uvHeight).
    const std::vector<Vec2> uvs = UVs(mesh);
    // Vertex 0 is picture point (600, 800), so 600 / 1200 x 2 = 1 and 800 / 1600 x 3 = 1.5. The
    // rectangle's own offset of 0.5 isn't added.
    EXPECT_EQ(uvs[0], (Vec2{1.0f, 1.5f}));
    EXPECT_FLOAT_EQ(uvs[1].x, 700.0f / 1200.0f * 2.0f);
    EXPECT_FLOAT_EQ(uvs[2].y, 900.0f / 1600.0f * 3.0f);
    EXPECT_EQ(Colours(mesh), (std::vector<Color32>{kWhite, kWhite, kWhite, kTransparent,
                                                   kTransparent, kTransparent, kTransparent,
                                                   kTransparent, kTransparent, kTransparent}))
        << "unfilled and colourless regions stay transparent";

    // The mesh is rebuilt without a texture, and now the filled triangle turns transparent too.
    look.hasTexture = false;
    BuildCanvasMesh(mesh, picture, 1, CentredFrame(), look);
    for (const eng::MeshVertex& v : mesh.Vertices())
        EXPECT_EQ(v.color, kTransparent) << "without a texture the canvas colour shows";
}

TEST(CanvasMeshTest, PatternBoundsHoldEveryHighlightUVOfThePicture) {
    // 1200 x 1600 over 600 x 800 with a UV rectangle of 2 x 3: u runs 0.5 x 2 to
    // (2 + 0.5) x 2, v 0.5 x 3 to (2 + 0.5) x 3, whichever regions are highlighted.
    const eng::Rect bounds = PatternUVBounds(CentredFrame(), {0, 0, 2, 3});
    // The rectangle is given as corner and size: u runs from 1 to 1 + 4 = 5 and v from 1.5 to 1.5
    // + 6 = 7.5.
    EXPECT_EQ(bounds, (eng::Rect{1, 1.5f, 4, 6}));
    ShapesData picture = testing::CanvasPicture();
    // Filled regions aren't highlighted, so all of them are cleared to let both colours put
    // pattern UVs to the test.
    for (Shape& s : picture.shapes) s.Colored = false;
    CanvasLook look;
    look.isHighlight = true;
    look.zoneEffect = true;
    look.hasTexture = true;
    look.uvRect = {0, 0, 2, 3};
    for (int selected : {0, 1}) {
        MeshBuilder mesh;
        BuildCanvasMesh(mesh, picture, selected, CentredFrame(), look);
        for (const eng::MeshVertex& v : mesh.Vertices()) {
            if (v.color.a == 0) continue;  // not highlighted: its UV is never sampled
            EXPECT_GE(v.uv.x, bounds.x);
            EXPECT_LE(v.uv.x, bounds.xMax());
            EXPECT_GE(v.uv.y, bounds.y);
            EXPECT_LE(v.uv.y, bounds.yMax());
        }
    }
}

TEST(CanvasMeshTest, PicturePositionsFollowThePivot) {
    struct Case {
        Vec2 pivot;
        Vec3 centre;  // where picture point (600, 800) lands
        Vec3 lowerLeft;
    };
    // The pivot's share of the rectangle is taken off the scaled point. For pivot (0.25, 1) the
    // point (600, 800) scales to (300, 400), and less (150, 800) that leaves (150, -400).
    for (const Case& c : std::vector<Case>{{{0.5f, 0.5f}, {0, 0}, {-300, -400}},
                                           {{0, 0}, {300, 400}, {0, 0}},
                                           {{1, 0}, {-300, 400}, {-600, 0}},
                                           {{0.25f, 1}, {150, -400}, {-150, -800}}}) {
        const PictureFrame frame{600, 800, c.pivot, 1200, 1600};
        EXPECT_EQ(frame.ToLocal({600, 800}), c.centre);
        MeshBuilder mesh;
        AddBackingQuad(mesh, frame.width, frame.height, frame.PivotOffset());
        ASSERT_EQ(mesh.currentVertCount(), 4);
        EXPECT_EQ(mesh.Vertices()[0].position, c.lowerLeft) << c.pivot.x << ", " << c.pivot.y;
        // Vertex 2 lies diagonally opposite vertex 0, so the two differ by the full size of the
        // rectangle wherever the pivot is.
        EXPECT_EQ(mesh.Vertices()[2].position, c.lowerLeft + Vec3(600, 800));
        EXPECT_EQ(mesh.Vertices()[0].uv, frame.PivotOffset());
    }
}

// With no regions the build still clears the old mesh but adds nothing, even though a background
// was asked for.
TEST(CanvasMeshTest, APictureWithoutRegionsGivesAnEmptyMesh) {
    ShapesData empty;
    empty.imageWidth = 10;
    empty.imageHeight = 10;
    MeshBuilder mesh;
    mesh.AddVert({1, 2, 3}, kWhite, {});
    CanvasLook canvas;
    canvas.addBackground = true;
    BuildCanvasMesh(mesh, empty, 0, CentredFrame(), canvas);
    EXPECT_EQ(mesh.currentVertCount(), 0) << "not even the backing quad";
    EXPECT_EQ(mesh.currentIndexCount(), 0);
}

}  // namespace
}  // namespace nb
