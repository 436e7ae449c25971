#pragma once
// Outline tracing: every region of an indexed image becomes a closed outline with its holes,
// traced by potrace (smooth curves fitted to the pixel edges) and flattened into polygons.
//
// Coordinates are picture coordinates: pixels, x to the right, y up from the bottom edge, so
// image row r (top-down) spans y = height - 1 - r .. height - r.

#include <cstdint>
#include <vector>

#include "engine/core/Result.h"

#include "content/Geos.h"
#include "content/IndexedImage.h"

namespace content {

// One traced region: an outer ring and the rings of its holes (first point not repeated).
struct TracedRegion {
    std::int16_t colour = 0;  // palette index, or kTransparent
    std::vector<XY> outer;
    std::vector<std::vector<XY>> holes;
    int pixelArea = 0;  // area of the pixel outline less its holes, as potrace measures it
};

// Largest distance, in pixels, between a traced curve and the polygon that replaces it.
inline constexpr double kCurveFlatness = 0.2;

// Traces every 4-connected region of every colour (transparent regions included), colour
// by colour in palette order, then transparent. An error when potrace fails.
eng::Result<std::vector<TracedRegion>> TraceRegions(const IndexedImage& image);

// Appends the points of a cubic Bezier curve from p0 to p3 (p0 excluded, p3 included),
// subdivided until no point of the curve lies farther than flatness from the polygon.
void FlattenCubic(XY p0, XY p1, XY p2, XY p3, double flatness, std::vector<XY>& out);

}  // namespace content
