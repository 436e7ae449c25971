/*
 * Wraps GEOS calls around one context handle and hands new geometries back in owning pointers tied
 * to that handle. Polygon builds its rings through MakeRing, and Box goes through Polygon.
 * Coordinates copies points out, while Polygons returns pointers into the geometry it was given.
 * Those owning pointers must be gone before the context is destroyed, because their deleters use
 * its handle.
 */
#include "content/Geos.h"

namespace content {

GeosContext::GeosContext() : handle_(GEOS_init_r()) {
    // GEOS keeps this pointer for its callbacks, so the object must stay at one address for its
    // whole life.
    GEOSContext_setErrorMessageHandler_r(handle_, &GeosContext::OnMessage, this);
    GEOSContext_setNoticeMessageHandler_r(handle_, &GeosContext::OnMessage, this);
}

GeosContext::~GeosContext() {
    GEOS_finish_r(handle_);
}

// Errors and notices share one string, so a later notice replaces an earlier error; a null message
// clears it.
void GeosContext::OnMessage(const char* message, void* self) {
    static_cast<GeosContext*>(self)->lastError_ = message ? message : "";
}

PreparedPtr GeosContext::Prepare(const GEOSGeometry* g) const {
    return PreparedPtr(GEOSPrepare_r(handle_, g), PreparedDeleter{handle_});
}

namespace {

GEOSGeometry* MakeRing(GEOSContextHandle_t h, const std::vector<XY>& points) {
    std::vector<XY> ring = points;
    if (!ring.empty() && (ring.front().x != ring.back().x || ring.front().y != ring.back().y)) {
        ring.push_back(ring.front());
    }
    // Three corners plus the closing point make four. An open triangle passes, but the closed
    // input A, B, A has only three and gives null.
    if (ring.size() < 4) return nullptr;
    // The cast relies on XY being exactly two adjacent doubles; the two zeros say there is no Z or
    // M value.
    GEOSCoordSequence* seq = GEOSCoordSeq_copyFromBuffer_r(
        h, reinterpret_cast<const double*>(ring.data()), static_cast<unsigned>(ring.size()), 0, 0);
    if (!seq) return nullptr;
    return GEOSGeom_createLinearRing_r(h, seq);  // takes the sequence, even on failure
}

}  // namespace

GeomPtr GeosContext::Polygon(const std::vector<XY>& exterior,
                             const std::vector<std::vector<XY>>& holes) const {
    GEOSGeometry* shell = MakeRing(handle_, exterior);
    if (!shell) return Own(nullptr);
    std::vector<GEOSGeometry*> rings;
    rings.reserve(holes.size());
    for (const auto& hole : holes) {
        // A hole that yields no ring is left out and the polygon is still built; only a failed
        // exterior stops it.
        if (GEOSGeometry* r = MakeRing(handle_, hole)) rings.push_back(r);
    }
    // GEOS takes over the shell and hole rings, so they are not freed here.
    return Own(GEOSGeom_createPolygon_r(handle_, shell, rings.data(),
                                        static_cast<unsigned>(rings.size())));
}

GeomPtr GeosContext::Box(double minX, double minY, double maxX, double maxY) const {
    return Polygon({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}, {});
}

GeomPtr GeosContext::Point(double x, double y) const {
    return Own(GEOSGeom_createPointFromXY_r(handle_, x, y));
}

std::vector<XY> GeosContext::Coordinates(const GEOSGeometry* g) const {
    std::vector<XY> out;
    const GEOSCoordSequence* seq = GEOSGeom_getCoordSeq_r(handle_, g);
    unsigned size = 0;
    if (!seq || !GEOSCoordSeq_getSize_r(handle_, seq, &size) || size == 0) return out;
    out.resize(size);
    GEOSCoordSeq_copyToBuffer_r(handle_, seq, reinterpret_cast<double*>(out.data()), 0, 0);
    return out;
}

std::vector<const GEOSGeometry*> GeosContext::Polygons(const GEOSGeometry* g) const {
    std::vector<const GEOSGeometry*> out;
    if (!g || GEOSisEmpty_r(handle_, g) == 1) return out;
    const int type = GEOSGeomTypeId_r(handle_, g);
    if (type == GEOS_POLYGON) {
        out.push_back(g);
    } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        const int n = GEOSGetNumGeometries_r(handle_, g);
        for (int i = 0; i < n; ++i) {
            // Nested collections are flattened in order; points and lines add nothing to the list.
            auto sub = Polygons(GEOSGetGeometryN_r(handle_, g, i));
            out.insert(out.end(), sub.begin(), sub.end());
        }
    }
    return out;
}

}  // namespace content
