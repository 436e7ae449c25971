/*
 * Tests a finished picture in two independent passes that return lines of text and never change
 * the picture. CheckPicture starts from the breaches the game reports itself and adds the rules on
 * ids, colour order, vertices and label points. CheckLegibility rebuilds each coloured region as
 * GEOS geometry and measures it against the outline, the visible piece size and the label box.
 * Both collect breaches and go on to the next shape, so one run lists problems across the whole
 * picture.
 */
#include "content/Check.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "content/Compiler.h"
#include "content/MeshContains.h"
#include "content/NumberSize.h"
#include "content/ShapeOutline.h"
#include "picture/PictureValidation.h"

namespace content {
namespace {

constexpr float kBoundsSlack = 1e-3f;  // vertices may touch the far edge of their last pixel
constexpr size_t kMaxVertices = 65535;

std::string ShapeName(size_t position) {
    return "shape " + std::to_string(position) + ": ";
}

}  // namespace

std::vector<std::string> CheckPicture(const nb::ShapesData& picture) {
    // What the game itself refuses to open, then the authoring rules on top.
    std::vector<std::string> breaches = nb::PictureBreaches(picture);
    const auto paletteSize = static_cast<std::int64_t>(picture.colors.size());
    std::int64_t nextNew = 0;  // the smallest colour index not seen yet
    std::vector<bool> used(picture.colors.size(), false);
    for (size_t i = 0; i < picture.shapes.size(); ++i) {
        const nb::Shape& s = picture.shapes[i];
        const std::string name = ShapeName(i);
        if (s.id != static_cast<std::int32_t>(i)) {
            breaches.push_back(name + "id is " + std::to_string(s.id));
        }
        // Only the first shape of a colour is tested. With colours 0, 2, 1 the second shape is
        // reported, because 1 is still the smallest unseen index; the third is accepted and the
        // loop below then moves nextNew past 2 to 3. Indices outside the palette are skipped here,
        // which also keeps the lookup in used within range.
        if (s.colorIndex >= 0 && s.colorIndex < paletteSize &&
            !used[static_cast<size_t>(s.colorIndex)]) {
            if (s.colorIndex != nextNew) {
                breaches.push_back(name + "colour " + std::to_string(s.colorIndex) +
                                   " appears before colour " + std::to_string(nextNew));
            }
            used[static_cast<size_t>(s.colorIndex)] = true;
            while (nextNew < paletteSize && used[static_cast<size_t>(nextNew)]) ++nextNew;
        }
        if (s.vertices.size() > kMaxVertices) {
            breaches.push_back(name + std::to_string(s.vertices.size()) +
                               " vertices, more than 65535");
        }
        const auto& b = s.bounds;
        if (b.minX <= b.maxX && b.minY <= b.maxY) {
            // Vertices are measured from the minimum corner, and both end pixels count: minX 10
            // and maxX 14 give a width of 5, so x may run from 0 to 5 plus the slack. The 64-bit
            // subtraction keeps extreme bounds from overflowing.
            const auto w = static_cast<float>(static_cast<std::int64_t>(b.maxX) - b.minX + 1);
            const auto h = static_cast<float>(static_cast<std::int64_t>(b.maxY) - b.minY + 1);
            for (size_t v = 0; v < s.vertices.size(); ++v) {
                const eng::Vec2 p = s.vertices[v];
                // The negated form also catches NaN, for which every comparison is false. Only the
                // first stray vertex of a shape is listed.
                if (!(p.x >= -kBoundsSlack && p.y >= -kBoundsSlack && p.x <= w + kBoundsSlack &&
                      p.y <= h + kBoundsSlack)) {
                    breaches.push_back(name + "vertex " + std::to_string(v) + " (" +
                                       std::to_string(p.x) + ", " + std::to_string(p.y) +
                                       ") lies outside the bounds");
                    break;
                }
            }
        }
        if (!ShapeContains(s, static_cast<float>(s.numberX), static_cast<float>(s.numberY))) {
            breaches.push_back(name + "label point (" + std::to_string(s.numberX) + ", " +
                               std::to_string(s.numberY) + ") is not inside the region");
        }
    }
    for (size_t c = 0; c < used.size(); ++c) {
        if (!used[c])
            breaches.push_back("palette colour " + std::to_string(c) + " is used by no shape");
    }
    return breaches;
}

std::vector<std::string> CheckLegibility(const nb::ShapesData& picture) {
    std::vector<std::string> breaches;
    const int w = picture.imageWidth, h = picture.imageHeight;
    // Returning here keeps the scale below from dividing by zero; CheckPicture is the one to judge
    // the size.
    if (w <= 0 || h <= 0) return breaches;
    const double outline = DefaultOutline(w, h);
    const double perRender = 600.0 / w;  // render pixels per picture pixel
    // Areas scale with the square of the width: a picture 1200 pixels wide has perRender 0.5, so
    // 20 render pixels become 80 picture pixels.
    const double visibleArea = kVisiblePiece / (perRender * perRender);
    const double f = CanvasUnitsPerPixel(w, h);
    auto fixed = [](double v) {
        std::ostringstream out;
        out.precision(1);
        out << std::fixed << v;
        return out.str();
    };
    GeosContext geos;
    for (size_t i = 0; i < picture.shapes.size(); ++i) {
        const nb::Shape& s = picture.shapes[i];
        if (s.colorIndex < 0) continue;
        const std::string name = ShapeName(i);
        GeomPtr area = CoveredArea(geos, s);
        if (!area) {
            breaches.push_back(name + "covers nothing");
            continue;
        }
        const double across = 2 * InscribedRadius(geos, area.get());
        if (across < outline) {
            breaches.push_back(name + "a sliver, " + fixed(across) +
                               " px across at its widest, under the outline's " + fixed(outline) +
                               " px");
        }
        const GeomPtr label = geos.Point(s.numberX, s.numberY);
        for (const GEOSGeometry* piece : geos.Polygons(area.get())) {
            double a = 0;
            GEOSArea_r(geos.handle(), piece, &a);
            // GEOSCovers_r gives 1 for true, 0 for false and 2 for an error, so a failed test
            // counts as not covered and is reported. A label on the piece's edge counts as
            // covered.
            if (a < visibleArea || GEOSCovers_r(geos.handle(), piece, label.get()) == 1) continue;
            double cx = 0, cy = 0;
            if (GeomPtr c = geos.Own(GEOSPointOnSurface_r(geos.handle(), piece))) {
                GEOSGeomGetX_r(geos.handle(), c.get(), &cx);
                GEOSGeomGetY_r(geos.handle(), c.get(), &cy);
            }
            breaches.push_back(name + "a piece of " + fixed(a) + " px^2 near (" + fixed(cx) + ", " +
                               fixed(cy) + ") carries no number");
        }
        const double side = std::clamp(s.numberSize, kMinDrawnLabel, kMaxDrawnLabel) / f;
        // The number shown is colorIndex + 1, so index 8 is the last with one digit. A side of 12
        // gives a box of 9 x 12 for one digit and 12 x 8 for more.
        const bool oneDigit = s.colorIndex + 1 < 10;
        const double bw = oneDigit ? side * 0.75 : side, bh = oneDigit ? side : side * 2 / 3;
        const GeomPtr box = geos.Box(s.numberX - bw / 2, s.numberY - bh / 2, s.numberX + bw / 2,
                                     s.numberY + bh / 2);
        if (GEOSCovers_r(geos.handle(), area.get(), box.get()) != 1) {
            breaches.push_back(name + "its label (" + fixed(bw) + " x " + fixed(bh) +
                               " px) spills out of the region");
        }
    }
    return breaches;
}

}  // namespace content
