#pragma once
// A shape's mesh seen as the area it covers: the triangles joined into polygons, one per
// piece (triangles that share an edge belong to one piece), for the checks that look at
// what the player sees rather than at the triangles.

#include <vector>

#include "content/Geos.h"
#include "picture/ShapesData.h"

namespace content {

// The area the shape's triangles cover, in picture coordinates, as one (multi)polygon;
// null when the shape has no triangle with area.
GeomPtr CoveredArea(const GeosContext& geos, const nb::Shape& shape);

// The radius of the largest circle inside area, in picture pixels.
double InscribedRadius(const GeosContext& geos, const GEOSGeometry* area);

}  // namespace content
