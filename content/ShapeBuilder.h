#pragma once
// Turns one traced region into a picture shape: the outline made valid and clipped to the
// picture, shrunk by half the outline width (the black backing then shows between
// regions as the drawing's lines), triangulated, and given its number label at the centre
// of the largest inscribed circle.

#include <cstdint>
#include <optional>

#include "content/Geos.h"
#include "content/Trace.h"
#include "game/data/ShapesData.h"

namespace content {

// Triangle indices are 16-bit: at most this many vertices per shape.
inline constexpr size_t kMaxShapeVertices = 65535;

struct ShapeBuildOptions {
    int pictureWidth = 0;
    int pictureHeight = 0;
    double shrink = 1.0;                     // inward offset in pixels: half the outline width
    size_t maxVertices = kMaxShapeVertices;  // a larger mesh is simplified until it fits
};

// What happened while building, summed over shapes.
struct ShapeBuildStats {
    int shrunkLess = 0;         // regions too thin for the full shrink, shrunk less or not at all
    int simplified = 0;         // regions simplified to fit the vertex limit
    int rejectedTriangles = 0;  // triangles of the triangulation that fell outside the region
    int dropped = 0;            // regions that left nothing drawable
};

// The shape of region, or none when nothing of it can be drawn. The shape's colorIndex is
// the region's colour; id is left 0.
std::optional<nb::Shape> BuildShape(const GeosContext& geos, const TracedRegion& region,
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
