/*
 * Does CPU-side arithmetic on triangles, colours and RGBA images, with no state kept between
 * calls. SplitAtHeight cuts a triangle list along a horizontal line, and Faded gives the grey,
 * more transparent form of a colour. The rest builds repeated images: TilingFor finds how many
 * tiles a UV range needs, FitTiles shrinks the tile size to a texel budget, Resample scales an
 * image to a given size and Tile lays out the copies.
 */
#include "engine/render/GeometrySplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::render_detail {
namespace {

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(Lerp(a, b, t)), 0l, 255l));
}

// The vertex where the edge a-b crosses y = cutY.
UIVertex OnLine(const UIVertex& a, const UIVertex& b, float cutY) {
    // The ends must differ in height, or this divides by zero; SplitAtHeight calls it only for
    // ends strictly on opposite sides. With heights 2 and 6 and a cut at 3, t is 0.25.
    const float t = (cutY - a.position.y) / (b.position.y - a.position.y);
    // Starts from the nearer end, so that vertex fields not interpolated below still get a value
    // from a real vertex.
    UIVertex v = t < 0.5f ? a : b;
    v.position = {Lerp(a.position.x, b.position.x, t), cutY, Lerp(a.position.z, b.position.z, t)};
    v.color = {LerpByte(a.color.r, b.color.r, t), LerpByte(a.color.g, b.color.g, t),
               LerpByte(a.color.b, b.color.b, t), LerpByte(a.color.a, b.color.a, t)};
    v.uv0 = {Lerp(a.uv0.x, b.uv0.x, t), Lerp(a.uv0.y, b.uv0.y, t)};
    return v;
}

// Appends the convex polygon as a fan of triangles.
void Fan(const UIVertex* poly, int count, std::vector<UIVertex>& out) {
    // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three give nothing.
    for (int i = 1; i + 1 < count; ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

}  // namespace

// Results are appended, so whatever below and above already hold stays. Vertices left over after
// the last full triple are ignored.
void SplitAtHeight(std::span<const UIVertex> triangles, float cutY, std::vector<UIVertex>& below,
                   std::vector<UIVertex>& above) {
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const UIVertex* tri = &triangles[t];
        int under = 0;
        for (int i = 0; i < 3; ++i) under += tri[i].position.y <= cutY ? 1 : 0;
        int over = 0;
        for (int i = 0; i < 3; ++i) over += tri[i].position.y >= cutY ? 1 : 0;
        // A triangle lying entirely on the line passes both tests; being checked first, below gets
        // it, and it is not drawn twice.
        if (under == 3) {
            below.insert(below.end(), tri, tri + 3);
            continue;
        }
        if (over == 3) {
            above.insert(above.end(), tri, tri + 3);
            continue;
        }
        // Clip the triangle against both half planes (Sutherland-Hodgman, one plane each).
        UIVertex low[4], high[4];
        // Each side holds at most two corners and two crossings, hence four slots. Heights 0, 4, 4
        // cut at 2 give three low vertices and four high ones, so one triangle below and two
        // above.
        int nLow = 0, nHigh = 0;
        for (int i = 0; i < 3; ++i) {
            const UIVertex& a = tri[i];
            const UIVertex& b = tri[(i + 1) % 3];
            const bool aLow = a.position.y <= cutY;
            const bool aHigh = a.position.y >= cutY;
            if (aLow) low[nLow++] = a;
            if (aHigh) high[nHigh++] = a;
            // Strict on both sides: a corner exactly on the line was already added to both
            // polygons above and must not be added again as a crossing.
            const bool crosses = (a.position.y < cutY && b.position.y > cutY) ||
                                 (a.position.y > cutY && b.position.y < cutY);
            if (crosses) {
                // Both halves get the identical vertex, so no gap opens between them along the
                // cut.
                const UIVertex v = OnLine(a, b, cutY);
                low[nLow++] = v;
                high[nHigh++] = v;
            }
        }
        Fan(low, nLow, below);
        Fan(high, nHigh, above);
    }
}

Color32 Faded(Color32 colour, float fadeAlpha) {
    // Weighted brightness: (200, 100, 50) gives 59.8 + 58.7 + 5.7 = 124.2, so a grey of 124. Alpha
    // is scaled separately, 200 at a fade of 0.5 becoming 100.
    const float luma = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
    const auto grey = static_cast<std::uint8_t>(std::clamp(std::lround(luma), 0l, 255l));
    const auto alpha = static_cast<std::uint8_t>(
        std::clamp(std::lround(colour.a * std::clamp(fadeAlpha, 0.0f, 1.0f)), 0l, 255l));
    return {grey, grey, grey, alpha};
}

Tiling TilingFor(float uMin, float uMax, float vMin, float vMax, int width, int height,
                 int maxTexels) {
    Tiling tiling;
    // Rounded down to a whole tile, also for negative values: U from -0.25 to 1.5 starts at -1,
    // leaving a span of 2.5 and so 3 tiles.
    tiling.offsetU = std::floor(uMin);
    tiling.offsetV = std::floor(vMin);
    // A small tolerance keeps a span that ends on a whole number (0..2.0000001) at 2 tiles.
    constexpr float kEpsilon = 1e-4f;
    const auto count = [&](float span, int size) {
        const int wanted = std::max(1, static_cast<int>(std::ceil(span - kEpsilon)));
        // With 100 texels per tile and a limit of 250, at most 2 tiles fit, and wanting 3 sets
        // clamped. One tile is always granted, even if it alone exceeds the limit.
        const int most = std::max(1, maxTexels / std::max(size, 1));
        if (wanted > most) tiling.clamped = true;
        return std::min(wanted, most);
    };
    tiling.tilesX = count(uMax - tiling.offsetU, width);
    tiling.tilesY = count(vMax - tiling.offsetV, height);
    return tiling;
}

TileSize FitTiles(int tilesX, int tilesY, int width, int height, long long budgetTexels) {
    // Computed in double, since the product of four ints could overflow.
    const double whole = static_cast<double>(tilesX) * tilesY * width * height;
    if (whole <= static_cast<double>(budgetTexels)) return {width, height};
    // The square root spreads the reduction over both sides. 4 x 2 tiles of 100 x 100 are 80000
    // texels; a budget of 20000 gives a factor of 0.5 and tiles of 50 x 50. Sides round down to
    // stay within the budget, but not below 1.
    const double factor = std::sqrt(static_cast<double>(budgetTexels) / whole);
    return {std::max(1, static_cast<int>(width * factor)),
            std::max(1, static_cast<int>(height * factor))};
}

namespace {

// For each of count new texels along a side of size old texels: the old texels it covers
// and their weights (summing to 1).
struct Span {
    int first = 0;
    std::vector<float> weights;
};
// Shrinking 3 texels to 2 makes each new texel 1.5 wide: the first takes texel 0 at 0.667 and
// texel 1 at 0.333, the second texel 1 at 0.333 and texel 2 at 0.667. When enlarging 2 to 4, each
// new texel lies within one old texel, with weight 1.
std::vector<Span> Footprints(int size, int count) {
    std::vector<Span> spans(static_cast<size_t>(count));
    const double step = static_cast<double>(size) / count;
    for (int i = 0; i < count; ++i) {
        const double a = i * step, b = (i + 1) * step;
        Span& span = spans[static_cast<size_t>(i)];
        span.first = static_cast<int>(std::floor(a));
        // The size check keeps a rounding error in b from reaching past the last texel.
        for (int t = span.first; t < size && t < b; ++t) {
            const double cover = std::min<double>(b, t + 1) - std::max<double>(a, t);
            if (cover > 0) span.weights.push_back(static_cast<float>(cover / step));
        }
    }
    return spans;
}

}  // namespace

std::vector<std::uint8_t> Resample(const std::vector<std::uint8_t>& rgba, int width, int height,
                                   int newWidth, int newHeight) {
    // Box filter: the weights are worked out once per axis, and a texel's share is the product of
    // its two weights. Going from 2 x 2 to 1 x 1, each counts 0.25. rgba must hold width * height
    // * 4 bytes, which is not checked.
    const std::vector<Span> xs = Footprints(width, newWidth), ys = Footprints(height, newHeight);
    std::vector<std::uint8_t> out(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) *
                                  4);
    for (int j = 0; j < newHeight; ++j)
        for (int i = 0; i < newWidth; ++i) {
            const Span& sx = xs[static_cast<size_t>(i)];
            const Span& sy = ys[static_cast<size_t>(j)];
            float sum[4] = {0, 0, 0, 0};
            for (size_t b = 0; b < sy.weights.size(); ++b)
                for (size_t a = 0; a < sx.weights.size(); ++a) {
                    const float w = sx.weights[a] * sy.weights[b];
                    const size_t at =
                        (static_cast<size_t>(sy.first) + b) * static_cast<size_t>(width) +
                        static_cast<size_t>(sx.first) + a;
                    for (int c = 0; c < 4; ++c) sum[c] += w * rgba[at * 4 + static_cast<size_t>(c)];
                }
            std::uint8_t* p = &out[(static_cast<size_t>(j) * static_cast<size_t>(newWidth) +
                                    static_cast<size_t>(i)) *
                                   4];
            for (int c = 0; c < 4; ++c)
                p[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0l, 255l));
        }
    return out;
}

std::vector<std::uint8_t> Tile(const std::vector<std::uint8_t>& rgba, int width, int height,
                               int tilesX, int tilesY) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t tiledRow = rowBytes * static_cast<size_t>(tilesX);
    std::vector<std::uint8_t> out(tiledRow * static_cast<size_t>(height) *
                                  static_cast<size_t>(tilesY));
    for (int ty = 0; ty < tilesY; ++ty)
        for (int row = 0; row < height; ++row) {
            // Whole rows are copied side by side. For a 2 x 2 image in 3 x 2 tiles, a source row
            // is 8 bytes and a tiled row 24, so the second row of tiles starts at byte 48 of 96.
            std::uint8_t* dst =
                out.data() +
                (static_cast<size_t>(ty) * static_cast<size_t>(height) + static_cast<size_t>(row)) *
                    tiledRow;
            const std::uint8_t* src = rgba.data() + static_cast<size_t>(row) * rowBytes;
            for (int tx = 0; tx < tilesX; ++tx)
                std::memcpy(dst + static_cast<size_t>(tx) * rowBytes, src, rowBytes);
        }
    return out;
}

}  // namespace eng::render_detail
