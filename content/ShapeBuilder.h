#pragma once
// Turns one traced region into picture shapes: the outline made valid and clipped to the
// picture, shrunk by half the outline width (the black backing then shows between
// regions as the drawing's lines), triangulated, and given its number label near the
// centre of the largest inscribed circle, where the label's square fits inside.
//
// The shrink can cut a region at a narrow neck into several pieces. Each piece big enough
// to see (at least minPieceArea and minPieceWidth, or with room for a label at the smallest
// drawn size)
// becomes a shape of its own, with its own label, so no visible piece lacks a number; the
// smaller and the thinner pieces are left to the backing and read as part of the line. A region
// without colour takes no label, so its pieces stay one shape.

#include <cstdint>
#include <vector>

#include "content/Geos.h"
#include "content/Trace.h"
#include "picture/ShapesData.h"

namespace content {

// Triangle indices are 16-bit: at most this many vertices per shape.
inline constexpr size_t kMaxShapeVertices = 65535;

struct ShapeBuildOptions {
    int pictureWidth = 0;
    int pictureHeight = 0;
    double shrink = 1.0;                     // inward offset in pixels: half the outline width
    size_t maxVertices = kMaxShapeVertices;  // a larger mesh is simplified until it fits
    // A piece without room for a label is left out when smaller than minPieceArea (px^2) or
    // narrower than minPieceWidth (px) at its widest.
    double minPieceArea = 0;
    double minPieceWidth = 0;
    double neckWidth = 0;  // px: narrower necks of the shrunk outline are cut
};

// What happened while building, summed over shapes.
struct ShapeBuildStats {
    int shrunkLess = 0;         // regions too thin for the full shrink, shrunk less or not at all
    int simplified = 0;         // regions simplified to fit the vertex limit
    int rejectedTriangles = 0;  // triangles of the triangulation that fell outside the region
    int dropped = 0;            // regions that left nothing drawable
    int extraPieces = 0;        // shapes beyond the first made from a region cut in pieces
    int droppedPieces = 0;      // pieces too small to see, left to the backing
    int labelsSpilling = 0;     // shapes with no point where their label's square fits
};

// The shapes of region, largest piece first; none when nothing of it can be drawn. Each
// shape's colorIndex is the region's colour; ids are left 0.
std::vector<nb::Shape> BuildShapes(const GeosContext& geos, const TracedRegion& region,
                                   const ShapeBuildOptions& options, ShapeBuildStats& stats);

// The triangle mesh of a polygonal geometry in picture coordinates: every triangle of
// GEOS's constrained Delaunay triangulation whose centre lies in the geometry.
struct Mesh {
    std::vector<XY> vertices;
    std::vector<std::uint32_t> triangles;
    int rejected = 0;
};
Mesh Triangulate(const GeosContext& geos, const GEOSGeometry* polygonal);

}  // namespace content
