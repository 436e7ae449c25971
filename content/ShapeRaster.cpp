/*
 * Fills a grid with the index of the shape that covers each pixel centre, and maps picture points
 * to that grid. RasterizeShapes sets the size and scale first, marks every pixel as backing, then
 * draws the triangles in shape order. PixelX and PixelY rely on that size and scale and need a
 * raster of at least one pixel, as their clamp needs an upper bound of 0 or more.
 */
#include "content/ShapeRaster.h"

#include <algorithm>
#include <cmath>

#include "content/MeshContains.h"

namespace content {

int ShapeRaster::PixelX(double x) const {
    return std::clamp(static_cast<int>(std::floor(x * scale)), 0, width - 1);
}

int ShapeRaster::PixelY(double y) const {
    // Picture y grows upward and rows grow downward. With height 100 and scale 0.5, y = 30 gives
    // row 85; y = 0 gives 100, which is clamped to row 99.
    const double fromTop = height - y * scale;
    return std::clamp(static_cast<int>(std::floor(fromTop)), 0, height - 1);
}

ShapeRaster RasterizeShapes(const nb::ShapesData& picture, int width) {
    ShapeRaster r;
    if (picture.imageWidth <= 0 || picture.imageHeight <= 0 || width <= 0) return r;
    r.width = width;
    r.scale = static_cast<double>(width) / picture.imageWidth;
    r.height = std::max(1, static_cast<int>(std::lround(picture.imageHeight * r.scale)));
    r.owner.assign(static_cast<size_t>(r.width) * static_cast<size_t>(r.height), -1);
    for (size_t si = 0; si < picture.shapes.size(); ++si) {
        const nb::Shape& s = picture.shapes[si];
        const size_t n = s.vertices.size();
        for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
            const size_t ia = s.triangles[t], ib = s.triangles[t + 1], ic = s.triangles[t + 2];
            // A triangle that names a missing vertex is skipped; the rest of the shape is still
            // drawn.
            if (ia >= n || ib >= n || ic >= n) continue;
            // In render pixels, y down.
            auto toRender = [&](eng::Vec2 v) {
                return eng::Vec2{static_cast<float>((s.bounds.minX + v.x) * r.scale),
                                 static_cast<float>(r.height - (s.bounds.minY + v.y) * r.scale)};
            };
            const eng::Vec2 a = toRender(s.vertices[ia]), b = toRender(s.vertices[ib]),
                            c = toRender(s.vertices[ic]);
            // The triangle's bounding box is cut to the grid, which keeps the writes to owner in
            // range.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int x1 = std::min(r.width - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int y1 = std::min(r.height - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    const eng::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    if (TriangleContains(p, a, b, c))
                        r.owner[static_cast<size_t>(y) * static_cast<size_t>(r.width) +
                                static_cast<size_t>(x)] = static_cast<std::int32_t>(si);
                }
            }
        }
    }
    return r;
}

}  // namespace content
