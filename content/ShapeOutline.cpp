/*
 * Rebuilds the area under a shape's triangles and measures how wide an area is. CoveredArea moves
 * the usable triangles into picture coordinates, makes a GEOS polygon of each and joins them.
 * InscribedRadius takes such an area and finds its largest circle.
 */
#include "content/ShapeOutline.h"

#include <algorithm>
#include <cmath>

namespace content {

GeomPtr CoveredArea(const GeosContext& geos, const nb::Shape& shape) {
    const double ox = shape.bounds.minX, oy = shape.bounds.minY;
    std::vector<GEOSGeometry*> triangles;
    const size_t n = shape.vertices.size();
    for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        std::vector<XY> ring;
        for (size_t k = 0; k < 3; ++k) {
            const size_t v = shape.triangles[i + k];
            if (v >= n) break;
            ring.push_back({ox + shape.vertices[v].x, oy + shape.vertices[v].y});
        }
        if (ring.size() != 3) continue;
        const double area2 = (ring[1].x - ring[0].x) * (ring[2].y - ring[0].y) -
                             (ring[2].x - ring[0].x) * (ring[1].y - ring[0].y);
        // area2 is twice the signed area, so abs makes the test work for either winding; slivers
        // without real area are left out of the union.
        if (std::abs(area2) < 1e-9) continue;
        if (GeomPtr t = geos.Polygon(ring, {})) triangles.push_back(t.release());
    }
    if (triangles.empty()) return geos.Own(nullptr);
    // The collection takes over the released polygons, so freeing it frees them.
    GeomPtr all = geos.Own(GEOSGeom_createCollection_r(geos.handle(), GEOS_GEOMETRYCOLLECTION,
                                                       triangles.data(),
                                                       static_cast<unsigned>(triangles.size())));
    // A triangulation is a coverage: its triangles meet edge to edge, which the coverage
    // union joins quickly; anything else takes the general union.
    GeomPtr joined = geos.Own(GEOSCoverageUnion_r(geos.handle(), all.get()));
    if (!joined) joined = geos.Own(GEOSUnaryUnion_r(geos.handle(), all.get()));
    return joined;
}

double InscribedRadius(const GeosContext& geos, const GEOSGeometry* area) {
    double a = 0;
    GEOSArea_r(geos.handle(), area, &a);
    if (a <= 0) return 0;
    // Precision follows size: an area of 10000 px^2 gives 100 / 200 = 0.5 px.
    const double tolerance = std::clamp(std::sqrt(a) / 200, 0.05, 2.0);
    GeomPtr circle = geos.Own(GEOSMaximumInscribedCircle_r(geos.handle(), area, tolerance));
    if (!circle) return 0;
    // GEOS gives the circle as a line from its centre to the boundary, so the line's length is the
    // radius.
    const std::vector<XY> line = geos.Coordinates(circle.get());
    if (line.size() < 2) return 0;
    return std::hypot(line[1].x - line[0].x, line[1].y - line[0].y);
}

}  // namespace content
