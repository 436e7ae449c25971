#pragma once
// CPU helpers the renderer uses to prepare geometry before SDL draws it. Exposed for tests.

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

namespace eng::render_detail {

// Cuts a triangle list along the horizontal line y = cutY: the parts below the line go to
// below, the parts above to above, both as triangle lists. Vertices made on the line blend
// position, colour and uv0 linearly; other attributes come from the nearer original vertex.
void SplitAtHeight(std::span<const UIVertex> triangles, float cutY, std::vector<UIVertex>& below,
                   std::vector<UIVertex>& above);

// The faded colour of the FillLevel look: the colour's grey (Rec. 601 luma) with its alpha
// multiplied by fadeAlpha.
Color32 Faded(Color32 colour, float fadeAlpha);

// How a repeating texture is pre-tiled for a draw whose UVs span [uMin, uMax] x [vMin, vMax]:
// tiles copies across and up, and the whole-tile offset to subtract from every UV so that
// they start in the first tile. The tile counts are limited so that tiles x size stays
// within maxTexels (then clamped is true).
struct Tiling {
    int tilesX = 1;
    int tilesY = 1;
    float offsetU = 0;
    float offsetV = 0;
    bool clamped = false;
};
Tiling TilingFor(float uMin, float uMax, float vMin, float vMax, int width, int height,
                 int maxTexels);

// The size of each copy when tilesX x tilesY copies of a width x height picture must fit in
// budgetTexels: the picture's own size when they fit, else both sides shrunk by the same
// factor (at least 1 texel each), so that a pattern of many repeats costs a coarser copy
// instead of a larger texture.
struct TileSize {
    int width = 1;
    int height = 1;
    constexpr bool operator==(const TileSize&) const = default;
};
TileSize FitTiles(int tilesX, int tilesY, int width, int height, long long budgetTexels);

// A width x height RGBA8 picture resampled to newWidth x newHeight by area averaging (each
// new texel the mean of the old texels it covers, weighted by the share covered).
std::vector<std::uint8_t> Resample(const std::vector<std::uint8_t>& rgba, int width, int height,
                                   int newWidth, int newHeight);

// Lays tilesX x tilesY copies of a width x height RGBA8 picture side by side.
std::vector<std::uint8_t> Tile(const std::vector<std::uint8_t>& rgba, int width, int height,
                               int tilesX, int tilesY);

}  // namespace eng::render_detail
