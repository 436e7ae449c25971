#pragma once
// A thin owner around the GEOS C API: one reentrant context, and geometries that free
// themselves. Every geometry call of the compiler goes through a GeosContext, so several
// compilers can run on different threads, each with its own context.

#include <geos_c.h>

#include <memory>
#include <string>
#include <vector>

namespace content {

class GeosContext;

// Frees a GEOS geometry with the context that made it.
struct GeomDeleter {
    GEOSContextHandle_t handle = nullptr;
    void operator()(GEOSGeometry* g) const {
        if (g) GEOSGeom_destroy_r(handle, g);
    }
};
using GeomPtr = std::unique_ptr<GEOSGeometry, GeomDeleter>;

// Frees a prepared geometry (it borrows the geometry it was made from, which must outlive it).
struct PreparedDeleter {
    GEOSContextHandle_t handle = nullptr;
    void operator()(const GEOSPreparedGeometry* g) const {
        if (g) GEOSPreparedGeom_destroy_r(handle, g);
    }
};
using PreparedPtr = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

// A 2D point as GEOS coordinate sequences carry it.
struct XY {
    double x = 0;
    double y = 0;
};

class GeosContext {
  public:
    GeosContext();
    ~GeosContext();
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return handle_; }

    // Takes ownership of a raw result; null stays null.
    GeomPtr Own(GEOSGeometry* g) const { return GeomPtr(g, GeomDeleter{handle_}); }
    PreparedPtr Prepare(const GEOSGeometry* g) const;

    // A polygon from an exterior ring and holes (each ring open or closed; it is closed
    // here). Null when a ring has fewer than three distinct points or GEOS refuses it.
    GeomPtr Polygon(const std::vector<XY>& exterior,
                    const std::vector<std::vector<XY>>& holes) const;
    // An axis-aligned rectangle polygon.
    GeomPtr Box(double minX, double minY, double maxX, double maxY) const;
    GeomPtr Point(double x, double y) const;

    // The points of a ring, line or point sequence, closing point included.
    std::vector<XY> Coordinates(const GEOSGeometry* g) const;
    // The polygons of a Polygon, MultiPolygon or collection (recursively), borrowed.
    std::vector<const GEOSGeometry*> Polygons(const GEOSGeometry* g) const;

    // The last error or notice GEOS reported on this context.
    const std::string& lastError() const { return lastError_; }

  private:
    static void OnMessage(const char* message, void* self);

    GEOSContextHandle_t handle_ = nullptr;
    std::string lastError_;
};

}  // namespace content
