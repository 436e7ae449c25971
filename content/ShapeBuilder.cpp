#include "content/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "content/MeshContains.h"
#include "content/NumberSize.h"

namespace content {
namespace {

constexpr double kMinPartArea = 0.5;  // px^2: slivers left by the shrink are dropped

struct XYHash {
    size_t operator()(const XY& p) const {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, &p.x, sizeof a);
        std::memcpy(&b, &p.y, sizeof b);
        return std::hash<std::uint64_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};
struct XYEqual {
    bool operator()(const XY& p, const XY& q) const { return p.x == q.x && p.y == q.y; }
};

GeomPtr ValidPolygon(const GeosContext& geos, const TracedRegion& region) {
    GeomPtr g = geos.Polygon(region.outer, region.holes);
    if (!g) return g;
    if (GEOSisValid_r(geos.handle(), g.get()) == 1) return g;
    GEOSMakeValidParams* params = GEOSMakeValidParams_create_r(geos.handle());
    GEOSMakeValidParams_setMethod_r(geos.handle(), params, GEOS_MAKE_VALID_STRUCTURE);
    GEOSMakeValidParams_setKeepCollapsed_r(geos.handle(), params, 0);
    GeomPtr valid = geos.Own(GEOSMakeValidWithParams_r(geos.handle(), g.get(), params));
    GEOSMakeValidParams_destroy_r(geos.handle(), params);
    return valid;
}

struct Envelope {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
Envelope EnvelopeOf(const GeosContext& geos, const GEOSGeometry* g) {
    Envelope e;
    GEOSGeom_getXMin_r(geos.handle(), g, &e.minX);
    GEOSGeom_getYMin_r(geos.handle(), g, &e.minY);
    GEOSGeom_getXMax_r(geos.handle(), g, &e.maxX);
    GEOSGeom_getYMax_r(geos.handle(), g, &e.maxY);
    return e;
}

// The polygonal parts of g worth drawing, as one geometry; null when none is left.
GeomPtr KeepDrawableParts(const GeosContext& geos, GeomPtr g) {
    if (!g) return g;
    std::vector<const GEOSGeometry*> parts = geos.Polygons(g.get());
    std::vector<GEOSGeometry*> kept;
    for (const GEOSGeometry* p : parts) {
        double area = 0;
        GEOSArea_r(geos.handle(), p, &area);
        if (area >= kMinPartArea) kept.push_back(GEOSGeom_clone_r(geos.handle(), p));
    }
    if (kept.empty()) return geos.Own(nullptr);
    if (kept.size() == 1) return geos.Own(kept.front());
    return geos.Own(GEOSGeom_createCollection_r(geos.handle(), GEOS_MULTIPOLYGON, kept.data(),
                                                static_cast<unsigned>(kept.size())));
}

GeomPtr Shrink(const GeosContext& geos, const GEOSGeometry* g, double amount) {
    if (amount <= 0) return geos.Own(GEOSGeom_clone_r(geos.handle(), g));
    // Mitred joins: the inward offset of a concave bend gains one vertex, not an arc.
    return geos.Own(GEOSBufferWithStyle_r(geos.handle(), g, -amount, 2, GEOSBUF_CAP_FLAT,
                                          GEOSBUF_JOIN_MITRE, 3.0));
}

struct Circle {
    XY centre;
    double radius = 0;
};

// The largest circle inside g, to a precision that scales with the region: a label needs no
// finer placement.
Circle InscribedCircle(const GeosContext& geos, const GEOSGeometry* g) {
    double area = 0;
    GEOSArea_r(geos.handle(), g, &area);
    const Envelope e = EnvelopeOf(geos, g);
    Circle c{{(e.minX + e.maxX) / 2, (e.minY + e.maxY) / 2}, 0};
    const double tolerance = std::clamp(std::sqrt(area) / 100, 0.25, 4.0);
    GeomPtr circle = geos.Own(GEOSMaximumInscribedCircle_r(geos.handle(), g, tolerance));
    if (circle) {
        const std::vector<XY> line = geos.Coordinates(circle.get());
        if (line.size() >= 2) {
            c.centre = line[0];
            c.radius = std::hypot(line[1].x - line[0].x, line[1].y - line[0].y);
        }
    }
    return c;
}

// outline shrunk by `amount` without its parts narrower than `neck`: shrunk by half the
// neck more and grown back by as much (an opening, with the mitred joins of the shrink, so
// corners stay sharp). A mitred join can reach out of the picture at a sharp corner on its
// edge, so the opening is cut to the picture there. Null when nothing is left.
GeomPtr ShrinkCuttingNecks(const GeosContext& geos, const GEOSGeometry* outline, double amount,
                           double neck, int width, int height) {
    const double r = neck / 2;
    GeomPtr thinner = Shrink(geos, outline, amount + r);
    if (!thinner || GEOSisEmpty_r(geos.handle(), thinner.get()) == 1) return geos.Own(nullptr);
    GeomPtr opened = geos.Own(GEOSBufferWithStyle_r(geos.handle(), thinner.get(), r, 2,
                                                    GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 3.0));
    if (!opened) return opened;
    const Envelope e = EnvelopeOf(geos, opened.get());
    if (e.minX >= 0 && e.minY >= 0 && e.maxX <= width && e.maxY <= height) return opened;
    GeomPtr box = geos.Box(0, 0, width, height);
    return geos.Own(GEOSIntersection_r(geos.handle(), opened.get(), box.get()));
}

// The integer picture point for the label: the nearest one to the inscribed circle's
// centre that lies in the mesh, preferring a point where the label's square (side `side`)
// lies wholly inside the region, then one strictly inside the region's outline. `fits`
// tells whether the square fits at the point chosen.
bool PlaceLabel(const GeosContext& geos, const GEOSGeometry* region, const nb::Shape& shape,
                const Circle& circle, double side, std::int32_t& outX, std::int32_t& outY,
                bool& fits) {
    PreparedPtr prepared = geos.Prepare(region);
    const XY centre = circle.centre;
    const int reach = static_cast<int>(std::ceil(std::clamp(circle.radius, 2.0, 24.0)));
    const int cx = static_cast<int>(std::lround(centre.x));
    const int cy = static_cast<int>(std::lround(centre.y));
    struct Candidate {
        int x, y;
        double d2;
    };
    std::vector<Candidate> candidates;
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            candidates.push_back(
                {x, y, (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y)});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.d2 < b.d2; });
    // A square of side s fits in no region whose inscribed circle is narrower than s.
    const bool mayFit = prepared && 2 * circle.radius + 1e-9 >= side;
    const Candidate* inside = nullptr;
    const Candidate* fallback = nullptr;
    for (const Candidate& c : candidates) {
        if (!ShapeContains(shape, static_cast<float>(c.x), static_cast<float>(c.y))) continue;
        if (!fallback) fallback = &c;
        if (!inside && prepared) {
            GeomPtr point = geos.Point(c.x, c.y);
            if (GEOSPreparedContainsProperly_r(geos.handle(), prepared.get(), point.get()) == 1)
                inside = &c;
        }
        if (!mayFit) {
            if (inside) break;
            continue;
        }
        // Only points within the circle: a square much further out cannot fit.
        if (c.d2 > circle.radius * circle.radius) continue;
        GeomPtr box = geos.Box(c.x - side / 2, c.y - side / 2, c.x + side / 2, c.y + side / 2);
        if (GEOSPreparedCovers_r(geos.handle(), prepared.get(), box.get()) == 1) {
            outX = c.x;
            outY = c.y;
            fits = true;
            return true;
        }
    }
    fits = false;
    if (const Candidate* best = inside ? inside : fallback) {
        outX = best->x;
        outY = best->y;
        return true;
    }
    // A thin region far from the circle's centre: any integer point of the mesh will do.
    const auto& b = shape.bounds;
    double bestD2 = -1;
    for (int y = b.minY; y <= b.maxY + 1; ++y) {
        for (int x = b.minX; x <= b.maxX + 1; ++x) {
            if (!ShapeContains(shape, static_cast<float>(x), static_cast<float>(y))) continue;
            const double d2 = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
            if (bestD2 < 0 || d2 < bestD2) {
                bestD2 = d2;
                outX = x;
                outY = y;
            }
        }
    }
    return bestD2 >= 0;
}

// The shape of one drawable geometry, or none when the mesh is too large or has no point
// for the label.
std::optional<nb::Shape> MakeShape(const GeosContext& geos, const GEOSGeometry* g,
                                   const TracedRegion& region, const ShapeBuildOptions& options,
                                   ShapeBuildStats& stats, std::optional<Circle> circleOfG = {}) {
    GeomPtr simplified;
    const GEOSGeometry* source = g;
    Mesh mesh = Triangulate(geos, source);
    for (double tolerance = 0.25; mesh.vertices.size() > options.maxVertices && tolerance < 64;
         tolerance *= 2) {
        simplified = KeepDrawableParts(
            geos, geos.Own(GEOSTopologyPreserveSimplify_r(geos.handle(), g, tolerance)));
        if (!simplified) return std::nullopt;
        source = simplified.get();
        mesh = Triangulate(geos, source);
        if (mesh.vertices.size() <= options.maxVertices) ++stats.simplified;
    }
    if (mesh.vertices.size() > options.maxVertices || mesh.triangles.empty()) return std::nullopt;
    stats.rejectedTriangles += mesh.rejected;

    double minX = mesh.vertices[0].x, maxX = minX, minY = mesh.vertices[0].y, maxY = minY;
    for (const XY& v : mesh.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    auto lo = [](double v, int limit) {
        return std::clamp(static_cast<int>(std::floor(v)), 0, limit - 1);
    };
    nb::Shape shape;
    shape.colorIndex = region.colour;
    shape.bounds.minX = lo(minX, options.pictureWidth);
    shape.bounds.minY = lo(minY, options.pictureHeight);
    shape.bounds.maxX = std::max(shape.bounds.minX, lo(std::ceil(maxX) - 1, options.pictureWidth));
    shape.bounds.maxY = std::max(shape.bounds.minY, lo(std::ceil(maxY) - 1, options.pictureHeight));
    shape.vertices.reserve(mesh.vertices.size());
    for (const XY& v : mesh.vertices) {
        shape.vertices.push_back({static_cast<float>(v.x - shape.bounds.minX),
                                  static_cast<float>(v.y - shape.bounds.minY)});
    }
    shape.triangles.reserve(mesh.triangles.size());
    for (const std::uint32_t i : mesh.triangles)
        shape.triangles.push_back(static_cast<std::uint16_t>(i));

    const Circle circle = source == g && circleOfG ? *circleOfG : InscribedCircle(geos, source);
    shape.numberSize = NumberSizeFor(circle.radius, options.pictureWidth, options.pictureHeight);
    const double side =
        DrawnLabelSidePx(shape.numberSize, options.pictureWidth, options.pictureHeight);
    bool fits = false;
    if (!PlaceLabel(geos, source, shape, circle, side, shape.numberX, shape.numberY, fits)) {
        return std::nullopt;
    }
    if (!fits && region.colour >= 0) ++stats.labelsSpilling;
    return shape;
}

// A piece is worth a shape of its own when a label's square at the smallest drawn size fits
// around the centre of its inscribed circle, or when it is large enough and no sliver.
bool Visible(const Circle& circle, double area, const ShapeBuildOptions& options) {
    const double side =
        DrawnLabelSidePx(kMinDrawnLabel, options.pictureWidth, options.pictureHeight);
    const double radius = circle.radius;
    if (radius >= side * std::sqrt(0.5)) return true;
    return area >= options.minPieceArea && 2 * radius >= options.minPieceWidth;
}

// The shapes of the pieces of drawable worth keeping, largest first; none when no piece
// is visible.
std::vector<nb::Shape> PieceShapes(const GeosContext& geos, const GEOSGeometry* drawable,
                                   const TracedRegion& region, const ShapeBuildOptions& options,
                                   ShapeBuildStats& stats) {
    std::vector<nb::Shape> shapes;
    if (region.colour < 0) {
        // No label to place: every piece stays, in one shape.
        if (auto shape = MakeShape(geos, drawable, region, options, stats))
            shapes.push_back(std::move(*shape));
        return shapes;
    }
    std::vector<std::pair<double, const GEOSGeometry*>> pieces;
    for (const GEOSGeometry* p : geos.Polygons(drawable)) {
        double area = 0;
        GEOSArea_r(geos.handle(), p, &area);
        pieces.emplace_back(area, p);
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    int dropped = 0;
    for (const auto& [area, piece] : pieces) {
        const Circle circle = InscribedCircle(geos, piece);
        if (!Visible(circle, area, options)) {
            ++dropped;
            continue;
        }
        if (auto shape = MakeShape(geos, piece, region, options, stats, circle))
            shapes.push_back(std::move(*shape));
    }
    if (!shapes.empty()) {
        stats.extraPieces += static_cast<int>(shapes.size()) - 1;
        stats.droppedPieces += dropped;
    }
    return shapes;
}

}  // namespace

Mesh Triangulate(const GeosContext& geos, const GEOSGeometry* polygonal) {
    Mesh mesh;
    GeomPtr tris = geos.Own(GEOSConstrainedDelaunayTriangulation_r(geos.handle(), polygonal));
    if (!tris) return mesh;
    struct Triangle {
        XY a, b, c;
    };
    std::vector<Triangle> triangles;
    double triangleArea = 0;
    const int n = GEOSGetNumGeometries_r(geos.handle(), tris.get());
    triangles.reserve(static_cast<size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) {
        const GEOSGeometry* tri = GEOSGetGeometryN_r(geos.handle(), tris.get(), i);
        const std::vector<XY> ring = geos.Coordinates(GEOSGetExteriorRing_r(geos.handle(), tri));
        if (ring.size() < 4) continue;
        const Triangle t{ring[0], ring[1], ring[2]};
        const double area2 = (t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y);
        if (std::abs(area2) < 1e-12) continue;
        triangleArea += std::abs(area2) / 2;
        triangles.push_back(t);
    }
    // The triangles do not overlap, so when they cover exactly the region's area none lies
    // outside it; only otherwise is each one tested on its own.
    double regionArea = 0;
    GEOSArea_r(geos.handle(), polygonal, &regionArea);
    const bool allInside = std::abs(triangleArea - regionArea) <= 1e-6 * std::max(1.0, regionArea);
    PreparedPtr inside =
        allInside ? PreparedPtr(nullptr, PreparedDeleter{geos.handle()}) : geos.Prepare(polygonal);
    std::unordered_map<XY, std::uint32_t, XYHash, XYEqual> indexOf;
    indexOf.reserve(triangles.size() + 2);
    for (const Triangle& t : triangles) {
        if (!allInside) {
            GeomPtr centre = geos.Point((t.a.x + t.b.x + t.c.x) / 3, (t.a.y + t.b.y + t.c.y) / 3);
            if (!inside ||
                GEOSPreparedIntersects_r(geos.handle(), inside.get(), centre.get()) != 1) {
                ++mesh.rejected;
                continue;
            }
        }
        for (const XY& p : {t.a, t.b, t.c}) {
            auto [it, added] =
                indexOf.try_emplace(p, static_cast<std::uint32_t>(mesh.vertices.size()));
            if (added) mesh.vertices.push_back(p);
            mesh.triangles.push_back(it->second);
        }
    }
    return mesh;
}

std::vector<nb::Shape> BuildShapes(const GeosContext& geos, const TracedRegion& region,
                                   const ShapeBuildOptions& options, ShapeBuildStats& stats) {
    GeomPtr outline = ValidPolygon(geos, region);
    if (!outline || GEOSisEmpty_r(geos.handle(), outline.get()) == 1) {
        ++stats.dropped;
        return {};
    }
    const Envelope e = EnvelopeOf(geos, outline.get());
    if (e.minX < 0 || e.minY < 0 || e.maxX > options.pictureWidth ||
        e.maxY > options.pictureHeight) {
        GeomPtr box = geos.Box(0, 0, options.pictureWidth, options.pictureHeight);
        outline = geos.Own(GEOSIntersection_r(geos.handle(), outline.get(), box.get()));
        if (!outline) {
            ++stats.dropped;
            return {};
        }
    }
    // Regions too thin for the full shrink keep a thinner line rather than vanish.
    const double amounts[] = {options.shrink, options.shrink / 2, 0.0};
    GeomPtr last;
    for (size_t i = 0; i < std::size(amounts); ++i) {
        if (i > 0 && amounts[i] == amounts[i - 1]) continue;
        // At the full shrink, necks narrower than the neck width are cut: what is left of
        // them is a hairline the player cannot see as joining two pieces. A region nothing
        // of which is that wide keeps them.
        GeomPtr shrunk;
        if (i == 0 && options.neckWidth > 0)
            shrunk = ShrinkCuttingNecks(geos, outline.get(), amounts[i], options.neckWidth,
                                        options.pictureWidth, options.pictureHeight);
        if (!shrunk) shrunk = Shrink(geos, outline.get(), amounts[i]);
        GeomPtr drawable = KeepDrawableParts(geos, std::move(shrunk));
        if (!drawable) continue;
        std::vector<nb::Shape> shapes = PieceShapes(geos, drawable.get(), region, options, stats);
        if (!shapes.empty()) {
            if (i > 0) ++stats.shrunkLess;
            return shapes;
        }
        last = std::move(drawable);
    }
    // Nothing big enough to see at any shrink: the least shrunk outline as one shape still
    // lets the region be coloured.
    if (last) {
        if (auto shape = MakeShape(geos, last.get(), region, options, stats)) {
            ++stats.shrunkLess;
            return {std::move(*shape)};
        }
    }
    ++stats.dropped;
    return {};
}

}  // namespace content
