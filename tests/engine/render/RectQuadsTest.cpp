// Telling the rectangles of a triangle list from other triangles, for the software
// rasteriser's fills and copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RectQuads.h"

namespace eng::render_detail {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = kWhite) {
    SDL_Vertex out;
    out.position = {x, y};
    out.color = c;
    out.tex_coord = {u, v};
    return out;
}

// The rectangle [x0, x1] x [y0, y1] (y down) as four corners and triangles 0-1-2, 2-3-0,
// u from u0 at the left to u1 at the right and v from v0 at the top to v1 at the bottom.
std::vector<SDL_Vertex> Corners(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0,
                                float u1 = 1, float v1 = 1, SDL_Color c = kWhite) {
    return {V(x0, y0, u0, v0, c), V(x1, y0, u1, v0, c), V(x1, y1, u1, v1, c), V(x0, y1, u0, v1, c)};
}
const std::vector<int> kQuad = {0, 1, 2, 2, 3, 0};

TEST(RectQuads, TellRectanglesFromOtherTriangles) {
    std::vector<SDL_Vertex> twoColours = Corners(0, 0, 10, 20);
    twoColours[2].color = {255, 0, 0, 255};
    std::vector<SDL_Vertex> diamond = {V(5, 0, 0.5f, 0), V(10, 10, 1, 0.5f), V(5, 20, 0.5f, 1),
                                       V(0, 10, 0, 0.5f)};
    std::vector<SDL_Vertex> swappedUv = Corners(0, 0, 10, 20);
    std::swap(swappedUv[1].tex_coord, swappedUv[3].tex_coord);  // u follows y
    const struct {
        std::string name;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        int texWidth, texHeight;
        bool rect;
    } cases[] = {
        {"an indexed quad", Corners(0, 0, 10, 20), kQuad, 10, 20, true},
        {"the same as six vertices",
         {V(0, 0, 0, 0), V(10, 0, 1, 0), V(10, 20, 1, 1), V(10, 20, 1, 1), V(0, 20, 0, 1),
          V(0, 0, 0, 0)},
         {},
         10,
         20,
         true},
        {"untextured", Corners(0, 0, 10, 20), kQuad, 0, 0, true},
        {"a diamond", diamond, kQuad, 10, 20, false},
        {"two colours", twoColours, kQuad, 10, 20, false},
        {"u following y", swappedUv, kQuad, 10, 20, false},
        {"between texels", Corners(0, 0, 10, 20, 0.05f, 0, 1, 1), kQuad, 10, 20, false},
        {"one triangle twice", Corners(0, 0, 10, 20), {0, 1, 2, 0, 1, 2}, 10, 20, false},
        {"two diagonals", Corners(0, 0, 10, 20), {0, 1, 2, 1, 2, 3}, 10, 20, false},
        {"a lone triangle", Corners(0, 0, 10, 20), {0, 1, 2}, 10, 20, false},
        {"an index out of range", Corners(0, 0, 10, 20), {0, 1, 2, 2, 3, 9}, 10, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RectQuad> out;
        EXPECT_EQ(
            FindRectQuads(c.vertices, c.indices, !c.indices.empty(), c.texWidth, c.texHeight, out),
            c.rect);
        if (c.rect) {
            ASSERT_EQ(out.size(), 1u);
        }
    }
}

TEST(RectQuads, CoverThePixelsAndTheTexelsTheTrianglesDo) {
    std::vector<RectQuad> out;
    // Fractional edges: the rasteriser drops the fraction of the first corner and of the
    // size, so pixels 0 .. 0 + 10 across (10.2 wide) and 2 .. 2 + 1 down (1.9 high).
    ASSERT_TRUE(FindRectQuads(Corners(0.4f, 2.6f, 10.6f, 4.5f, 0.25f, 0.5f, 0.75f, 1), kQuad, true,
                              8, 4, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].dst.x, 0);
    EXPECT_EQ(out[0].dst.w, 10);
    EXPECT_EQ(out[0].dst.y, 2);
    EXPECT_EQ(out[0].dst.h, 1);
    EXPECT_EQ(out[0].src.x, 2);
    EXPECT_EQ(out[0].src.w, 4);
    EXPECT_EQ(out[0].src.y, 2);
    EXPECT_EQ(out[0].src.h, 2);
    EXPECT_EQ(out[0].flip, SDL_FLIP_NONE);

    // Left of the target the first corner's fraction goes towards zero as well.
    ASSERT_TRUE(FindRectQuads(Corners(-3.5f, 0, 12.5f, 8), kQuad, true, 0, 0, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].dst.x, -3);
    EXPECT_EQ(out[0].dst.w, 16);

    // Texture coordinates running backwards mirror the copy.
    ASSERT_TRUE(FindRectQuads(Corners(0, 0, 8, 8, 1, 1, 0, 0), kQuad, true, 8, 8, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].flip, static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
    EXPECT_EQ(out[0].src.w, 8);

    // Nothing to draw: no whole pixel covered, or fully transparent.
    ASSERT_TRUE(FindRectQuads(Corners(1.2f, 0, 1.8f, 8), kQuad, true, 0, 0, out));
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(
        FindRectQuads(Corners(0, 0, 8, 8, 0, 0, 1, 1, {255, 255, 255, 0}), kQuad, true, 0, 0, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace eng::render_detail
