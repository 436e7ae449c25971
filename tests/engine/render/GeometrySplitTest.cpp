// The CPU geometry helpers behind the fill-level look and repeating textures.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/GeometrySplit.h"
#include "tests/engine/render/RenderFixtures.h"

namespace eng::render_detail {
namespace {

using eng::testing::Vertex;

float Area(const std::vector<UIVertex>& list) {
    float area = 0;
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        const Vec3 a = list[i].position, b = list[i + 1].position, c = list[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(SplitAtHeight, CutsStraddlingTrianglesAndKeepsTheRestWhole) {
    // A triangle from y 0 to y 10, red at the bottom, blue on top, uv.y = y / 10.
    const std::vector<UIVertex> tri = {Vertex(0, 0, {255, 0, 0, 255}, {0, 0}),
                                       Vertex(10, 0, {255, 0, 0, 255}, {1, 0}),
                                       Vertex(0, 10, {0, 0, 255, 255}, {0, 1})};
    struct Case {
        float cut;
        float belowArea, aboveArea;
    };
    const Case cases[] = {{4, 50 - 18, 18}, {0, 0, 50}, {10, 50, 0}, {-3, 0, 50}, {12, 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        std::vector<UIVertex> below, above;
        SplitAtHeight(tri, c.cut, below, above);
        EXPECT_NEAR(Area(below), c.belowArea, 1e-3f);
        EXPECT_NEAR(Area(above), c.aboveArea, 1e-3f);
        for (const UIVertex& v : below) EXPECT_LE(v.position.y, c.cut + 1e-4f);
        for (const UIVertex& v : above) EXPECT_GE(v.position.y, c.cut - 1e-4f);
    }
    // Vertices made on the line blend colour and UV by where they sit.
    std::vector<UIVertex> below, above;
    SplitAtHeight(tri, 4, below, above);
    bool sawCut = false;
    for (const UIVertex& v : above)
        if (std::abs(v.position.y - 4) < 1e-4f && v.position.x == 0) {
            sawCut = true;
            EXPECT_NEAR(v.uv0.y, 0.4f, 1e-4f);
            EXPECT_NEAR(v.color.r, 153, 1);
            EXPECT_NEAR(v.color.b, 102, 1);
        }
    EXPECT_TRUE(sawCut);
}

TEST(TilingFor, TilesEnoughForTheSpanAndCapsTheTextureSize) {
    struct Case {
        float u0, u1, v0, v1;
        int size;
        Tiling want;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 16, {1, 1, 0, 0, false}},
        {0, 2.5f, 0, 1, 16, {3, 1, 0, 0, false}},
        {0.5f, 3, 0, 1, 16, {3, 1, 0, 0, false}},
        {-1.25f, 1.25f, 2.2f, 3.1f, 16, {4, 2, -2, 2, false}},  // -2 + 3.25
        {0, 2.00001f, 0, 1, 16, {2, 1, 0, 0, false}},           // float noise on a whole number
        {0, 100, 0, 1, 64, {64, 1, 0, 0, true}},                // 64 x 64 texels = 4096
    };
    for (const Case& c : cases) {
        const Tiling t = TilingFor(c.u0, c.u1, c.v0, c.v1, c.size, c.size, 4096);
        EXPECT_EQ(t.tilesX, c.want.tilesX) << c.u0 << ".." << c.u1;
        EXPECT_EQ(t.tilesY, c.want.tilesY) << c.v0 << ".." << c.v1;
        EXPECT_EQ(t.offsetU, c.want.offsetU);
        EXPECT_EQ(t.offsetV, c.want.offsetV);
        EXPECT_EQ(t.clamped, c.want.clamped);
    }
}

TEST(FitTiles, ShrinksEachCopyOnlyWhenTheTilesPassTheBudget) {
    struct Case {
        int tilesX, tilesY, size;
        long long budget;
        TileSize want;
    };
    const Case cases[] = {
        {4, 4, 32, 1 << 20, {32, 32}},    // 128 x 128: fits as it is
        {32, 32, 32, 1 << 20, {32, 32}},  // exactly the budget
        {64, 64, 32, 1 << 20, {16, 16}},  // four times over: half the size on each side
        {70, 70, 32, 1 << 20, {14, 14}},
        {5000, 5000, 32, 1 << 20, {1, 1}},  // never below one texel
    };
    for (const Case& c : cases) {
        const TileSize got = FitTiles(c.tilesX, c.tilesY, c.size, c.size, c.budget);
        EXPECT_EQ(got, c.want) << c.tilesX << " x " << c.tilesY;
        if (c.want.width > 1) {
            EXPECT_LE(static_cast<long long>(got.width) * c.tilesX * got.height * c.tilesY,
                      c.budget);
        }
    }
}

TEST(Resample, AveragesTheTexelsEachNewTexelCovers) {
    // One row of red, red, blue, blue (opaque) and, halved, red then blue; three texels to
    // two weigh the middle one half into each.
    const std::vector<std::uint8_t> four = {255, 0, 0,   255, 255, 0, 0,   255,
                                            0,   0, 255, 255, 0,   0, 255, 255};
    EXPECT_EQ(Resample(four, 4, 1, 2, 1),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    const std::vector<std::uint8_t> three = {90, 0, 0, 255, 30, 0, 0, 255, 0, 0, 0, 255};
    EXPECT_EQ(Resample(three, 3, 1, 2, 1),
              (std::vector<std::uint8_t>{70, 0, 0, 255, 10, 0, 0, 255}));
    // Down a column as well: a 2 x 2 checker becomes its mean.
    const std::vector<std::uint8_t> checker = {200, 200, 200, 255, 0,   0,   0,   255,
                                               0,   0,   0,   255, 200, 200, 200, 255};
    EXPECT_EQ(Resample(checker, 2, 2, 1, 1), (std::vector<std::uint8_t>{100, 100, 100, 255}));
}

}  // namespace
}  // namespace eng::render_detail
