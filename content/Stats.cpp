/*
 * Measures how a picture comes out at a given width and writes the figures as text. MeasurePicture
 * rasterizes the picture once and draws on that grid for the share of bare backing, the region
 * widths, the connected cells without a number and, given a source image, the mean colour
 * distance. FormatStats prints the result. Shapes with a negative colorIndex are left out of the
 * region, cell and colour figures, but the pixels they cover do not count as line.
 */
#include "content/Stats.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "content/Check.h"
#include "content/CieLab.h"
#include "content/Regions.h"
#include "content/ShapeRaster.h"

namespace content {
namespace {

// 4-connected areas of one owner: a component per pixel, and each component's size.
int LabelCells(const ShapeRaster& r, std::vector<int>& cell, std::vector<int>& size) {
    // cell also serves as the visited mark, with -1 for a pixel not reached yet. A pixel is marked
    // when pushed, not when popped, so none enters the stack twice.
    cell.assign(r.owner.size(), -1);
    size.clear();
    std::vector<size_t> stack;
    const auto w = static_cast<size_t>(r.width), h = static_cast<size_t>(r.height);
    for (size_t start = 0; start < cell.size(); ++start) {
        if (cell[start] >= 0) continue;
        const int id = static_cast<int>(size.size());
        size.push_back(0);
        cell[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const size_t p = stack.back();
            stack.pop_back();
            ++size.back();
            const size_t x = p % w, y = p / w;
            auto visit = [&](size_t q) {
                if (cell[q] < 0 && r.owner[q] == r.owner[p]) {
                    cell[q] = id;
                    stack.push_back(q);
                }
            };
            // The column tests keep p - 1 and p + 1 from wrapping into the neighbouring row, and
            // the row tests keep the index inside the grid.
            if (x > 0) visit(p - 1);
            if (x + 1 < w) visit(p + 1);
            if (y > 0) visit(p - w);
            if (y + 1 < h) visit(p + w);
        }
    }
    return static_cast<int>(size.size());
}

// The cell holding shape s's label: the one at the label point, or the nearest pixel of
// the shape within two pixels of it (a label on the region's very edge); -1 when none.
int LabelCell(const ShapeRaster& r, const std::vector<int>& cell, const nb::Shape& s,
              std::int32_t shapeIndex) {
    // Searches the 5 x 5 block around the label point and keeps the nearest pixel that this shape
    // owns, comparing squared distances. On a tie the first in row order stays. Another shape's
    // pixel is passed over even when it lies right under the label.
    const int lx = r.PixelX(s.numberX);
    const int ly = r.PixelY(s.numberY);
    int best = -1, bestD = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = lx + dx, y = ly + dy;
            if (x < 0 || y < 0 || x >= r.width || y >= r.height) continue;
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(r.width) + static_cast<size_t>(x);
            if (r.owner[i] != shapeIndex) continue;
            const int d = dx * dx + dy * dy;
            if (best < 0 || d < bestD) {
                best = cell[i];
                bestD = d;
            }
        }
    }
    return best;
}

// Clamping before scaling keeps a component outside 0 to 1 from wrapping in the byte; 0.5 becomes
// 128.
eng::Color32 PaletteColour(const eng::Color& c) {
    auto q = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {q(c.r), q(c.g), q(c.b), 255};
}

// The mean colour of the source pixels that render pixel (x, y) spans; alpha averaged too.
eng::Color32 SourceColour(const eng::Image& source, const ShapeRaster& r, int x, int y) {
    // Start is rounded down and end up, so partly covered source pixels count in full. With 1000
    // source columns over 300 render columns, pixel 1 runs from 3.33 to 6.67 and averages columns
    // 3 to 6.
    const double sx = static_cast<double>(source.width) / r.width;
    const double sy = static_cast<double>(source.height) / r.height;
    const int x0 = std::min(source.width - 1, static_cast<int>(x * sx));
    const int y0 = std::min(source.height - 1, static_cast<int>(y * sy));
    // At least one column and one row are always taken, also when the source is smaller than the
    // render, so the division by n below is never by zero.
    const int x1 =
        std::max(x0 + 1, std::min(source.width, static_cast<int>(std::ceil((x + 1) * sx))));
    const int y1 =
        std::max(y0 + 1, std::min(source.height, static_cast<int>(std::ceil((y + 1) * sy))));
    double acc[4] = {0, 0, 0, 0};
    for (int v = y0; v < y1; ++v) {
        for (int u = x0; u < x1; ++u) {
            const eng::Color32 c = source.At(u, v);
            acc[0] += c.r;
            acc[1] += c.g;
            acc[2] += c.b;
            acc[3] += c.a;
        }
    }
    const double n = static_cast<double>(x1 - x0) * (y1 - y0);
    auto q = [n](double v) { return static_cast<std::uint8_t>(std::lround(v / n)); };
    return {q(acc[0]), q(acc[1]), q(acc[2]), q(acc[3])};
}

}  // namespace

PictureStats MeasurePicture(const nb::ShapesData& picture, const eng::Image* source,
                            const StatsOptions& options) {
    PictureStats stats;
    const ShapeRaster r = RasterizeShapes(picture, options.width);
    stats.renderWidth = r.width;
    stats.renderHeight = r.height;
    // The raster is empty when the picture or the requested width has no size; the shares below
    // need at least one pixel.
    if (r.owner.empty()) return stats;
    const auto shapeCount = static_cast<std::int32_t>(picture.shapes.size());

    size_t backing = 0;
    for (const std::int32_t o : r.owner) backing += o < 0 ? 1 : 0;
    stats.lineShare = static_cast<double>(backing) / static_cast<double>(r.owner.size());

    // Widths: the backing counts as one more region.
    std::vector<int> labels(r.owner.size());
    // The backing gets the index after the last shape: with 10 shapes it is label 10, and 11
    // labels are passed on.
    for (size_t i = 0; i < labels.size(); ++i) labels[i] = r.owner[i] < 0 ? shapeCount : r.owner[i];
    const std::vector<float> widths = RegionWidths(labels, shapeCount + 1, r.width, r.height);
    // A shape may own no pixel, being too small or covered by later ones. It is then counted as
    // narrow without looking at its width.
    std::vector<bool> drawn(picture.shapes.size(), false);
    for (const std::int32_t o : r.owner)
        if (o >= 0) drawn[static_cast<size_t>(o)] = true;

    std::vector<int> cell, cellSize;
    LabelCells(r, cell, cellSize);
    std::vector<int> cellShape(cellSize.size(), -1);
    // All pixels of a cell have the same owner, so writing the entry repeatedly leaves the same
    // value.
    for (size_t i = 0; i < cell.size(); ++i) cellShape[static_cast<size_t>(cell[i])] = r.owner[i];
    std::vector<bool> numbered(cellSize.size(), false);
    for (std::int32_t si = 0; si < shapeCount; ++si) {
        const nb::Shape& s = picture.shapes[static_cast<size_t>(si)];
        if (s.colorIndex < 0) continue;
        ++stats.regions;
        const bool narrow =
            !drawn[static_cast<size_t>(si)] || widths[static_cast<size_t>(si)] < kNarrowAcross;
        stats.narrowRegions += narrow ? 1 : 0;
        const int c = LabelCell(r, cell, s, si);
        // Only the cell that holds the label is marked. If a later shape cuts this one into two
        // cells, the other stays unnumbered and is counted below when it is large enough.
        if (c >= 0) numbered[static_cast<size_t>(c)] = true;
    }
    for (size_t c = 0; c < cellSize.size(); ++c) {
        const int owner = cellShape[c];
        if (owner < 0 || picture.shapes[static_cast<size_t>(owner)].colorIndex < 0) continue;
        if (!numbered[c] && cellSize[c] >= kVisiblePiece) ++stats.unnumberedCells;
    }

    if (source && !source->Empty()) {
        std::vector<CieLab> palette;
        // Converted once here, so the pixel loop only looks colours up.
        for (const eng::Color& c : picture.colors) palette.push_back(ToCieLab(PaletteColour(c)));
        double sum = 0;
        size_t n = 0;
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                const std::int32_t o =
                    r.owner[static_cast<size_t>(y) * static_cast<size_t>(r.width) +
                            static_cast<size_t>(x)];
                if (o < 0) continue;
                const int colour = picture.shapes[static_cast<size_t>(o)].colorIndex;
                if (colour < 0 || static_cast<size_t>(colour) >= palette.size()) continue;
                const eng::Color32 src = SourceColour(*source, r, x, y);
                // A pixel whose source is less than half opaque on average is left out of both the
                // sum and the count, so it does not pull the mean.
                if (src.a < 128) continue;
                sum += Cie76(ToCieLab(src), palette[static_cast<size_t>(colour)]);
                ++n;
            }
        }
        // The flag tells a mean of 0 from the case where no pixel could be compared.
        stats.hasColourError = n > 0;
        stats.colourError = n > 0 ? sum / static_cast<double>(n) : 0;
    }
    return stats;
}

// One decimal is set for the floating-point figures, while counts print whole. 3 narrow regions of
// 40 print as 7.5%, and a picture without regions prints 0.0% rather than dividing by zero. The
// colour line appears only when there was something to compare.
std::string FormatStats(const PictureStats& stats) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    const double narrowShare =
        stats.regions > 0 ? 100.0 * stats.narrowRegions / stats.regions : 0.0;
    out << "render: " << stats.renderWidth << " x " << stats.renderHeight << " px\n"
        << "regions: " << stats.regions << "\n"
        << "visible cells without a number: " << stats.unnumberedCells << "\n"
        << "regions under " << kNarrowAcross << " px across: " << narrowShare << "% ("
        << stats.narrowRegions << ")\n"
        << "line pixels: " << 100.0 * stats.lineShare << "%\n";
    if (stats.hasColourError) out << "mean colour error (CIE76): " << stats.colourError << "\n";
    return out.str();
}

}  // namespace content
