#include "content/Compiler.h"

#include <algorithm>
#include <cmath>

#include "content/Check.h"
#include "content/Geos.h"
#include "content/NumberSize.h"
#include "content/Quantize.h"
#include "content/RegionRules.h"
#include "content/Regions.h"
#include "content/ShapeBuilder.h"
#include "content/Trace.h"

namespace content {

int DefaultMinRegion(int width, int height) {
    const double area = static_cast<double>(width) * static_cast<double>(height);
    return std::max(16, static_cast<int>(std::lround(area / 4000.0)));
}

double DefaultOutline(int width, int height) {
    return std::max(1.5, std::min(width, height) / 400.0);
}

namespace {

void Report(const CompileProgress& progress, std::string_view stage, double fraction) {
    if (progress) progress(stage, fraction);
}

// Caps the labels of coloured shapes relative to their median (content/NumberSize.h).
int CapLabels(std::vector<nb::Shape>& shapes) {
    std::vector<std::int32_t*> sizes;
    for (nb::Shape& s : shapes)
        if (s.colorIndex >= 0) sizes.push_back(&s.numberSize);
    return CapNumberSizes(std::move(sizes));
}

bool Cancelled(const CompileOptions& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// Orders shapes from the top of the picture down and left to right, then numbers the
// palette in order of first appearance and drops colours no shape uses.
void OrderShapes(std::vector<nb::Shape>& shapes, const std::vector<eng::Color32>& palette,
                 nb::ShapesData& out) {
    std::stable_sort(shapes.begin(), shapes.end(), [](const nb::Shape& a, const nb::Shape& b) {
        if (a.bounds.maxY != b.bounds.maxY) return a.bounds.maxY > b.bounds.maxY;
        if (a.bounds.minX != b.bounds.minX) return a.bounds.minX < b.bounds.minX;
        return a.colorIndex < b.colorIndex;
    });
    std::vector<int> remap(palette.size(), -1);
    for (nb::Shape& s : shapes) {
        if (s.colorIndex < 0) {
            s.colorIndex = -1;
            continue;
        }
        int& to = remap[static_cast<size_t>(s.colorIndex)];
        if (to < 0) {
            to = static_cast<int>(out.colors.size());
            const eng::Color32 c = palette[static_cast<size_t>(s.colorIndex)];
            out.colors.push_back({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f});
        }
        s.colorIndex = to;
    }
    for (size_t i = 0; i < shapes.size(); ++i) shapes[i].id = static_cast<std::int32_t>(i);
    out.shapes = std::move(shapes);
}

}  // namespace

eng::Result<nb::ShapesData> CompilePicture(const eng::Image& image, const CompileOptions& options,
                                           const CompileProgress& progress,
                                           CompileStats* statsOut) {
    CompileStats stats;
    if (image.Empty()) return eng::Error("the image is empty");
    if (options.colors < 1 || options.colors > 256)
        return eng::Error("--colors must be between 1 and 256");
    stats.minRegion = options.minRegion < 0 ? DefaultMinRegion(image.width, image.height)
                                            : std::max(1, options.minRegion);
    stats.outline =
        options.outline < 0 ? DefaultOutline(image.width, image.height) : options.outline;
    if (!std::isfinite(stats.outline) || stats.outline > 100)
        return eng::Error("--outline must be between 0 and 100 pixels");

    if (Cancelled(options)) return eng::Error(std::string(kCompileCancelled));
    Report(progress, "quantising", 0);
    QuantizeResult quantized = Quantize(image, options.colors);
    stats.flat = quantized.flat;
    IndexedImage& indexed = quantized.indexed;
    if (indexed.palette.empty())
        return eng::Error("the image is fully transparent: nothing to colour");

    if (Cancelled(options)) return eng::Error(std::string(kCompileCancelled));
    Report(progress, "finding regions", 0);
    const LabelRoomRule roomRule = options.labelRoom == LabelRoom::kAlways ? LabelRoomRule::kWhole
                                   : options.labelRoom == LabelRoom::kNever || stats.flat
                                       ? LabelRoomRule::kNone
                                       : LabelRoomRule::kPhoto;
    const RegionRules rules =
        RegionRulesFor(image.width, image.height, stats.outline, !stats.flat, roomRule);
    const DissolveStats dissolved = DissolveSmallRegions(
        indexed, {stats.minRegion, rules.minWidth, rules.labelRoom, rules.thinParts});
    stats.regionsFound = dissolved.regionsBefore;
    stats.regionsKept = dissolved.regionsAfter;
    stats.slivers = dissolved.slivers;
    stats.cramped = dissolved.cramped;

    if (Cancelled(options)) return eng::Error(std::string(kCompileCancelled));
    Report(progress, "tracing", 0);
    eng::Result<std::vector<TracedRegion>> tracedRegions = TraceRegions(indexed);
    if (!tracedRegions) return eng::Error(tracedRegions.error());
    std::vector<TracedRegion> traced = std::move(tracedRegions).value();
    indexed.index.clear();
    indexed.index.shrink_to_fit();

    GeosContext geos;
    ShapeBuildOptions buildOptions{image.width,
                                   image.height,
                                   stats.outline / 2,
                                   kMaxShapeVertices,
                                   static_cast<double>(stats.minRegion),
                                   rules.minWidth - stats.outline,
                                   rules.neckWidth};
    ShapeBuildStats buildStats;
    std::vector<nb::Shape> shapes;
    shapes.reserve(traced.size());
    for (size_t i = 0; i < traced.size(); ++i) {
        if (i % 16 == 0) {
            if (Cancelled(options)) return eng::Error(std::string(kCompileCancelled));
            Report(progress, "building shapes", static_cast<double>(i) / traced.size());
        }
        for (nb::Shape& shape : BuildShapes(geos, traced[i], buildOptions, buildStats))
            shapes.push_back(std::move(shape));
    }
    Report(progress, "building shapes", 1);
    stats.labelsCapped = CapLabels(shapes);

    nb::ShapesData picture;
    picture.imageWidth = image.width;
    picture.imageHeight = image.height;
    OrderShapes(shapes, indexed.palette, picture);
    if (picture.colors.empty()) return eng::Error("no region is large enough to colour");

    // Every step keeps the invariants; this makes sure no picture that breaks one leaves.
    if (const std::vector<std::string> breaches = CheckPicture(picture); !breaches.empty())
        return eng::Error("the compiled picture is broken: " + breaches.front());

    stats.shapes = static_cast<int>(picture.shapes.size());
    stats.shrunkLess = buildStats.shrunkLess;
    stats.simplified = buildStats.simplified;
    stats.rejectedTriangles = buildStats.rejectedTriangles;
    stats.dropped = buildStats.dropped;
    stats.extraPieces = buildStats.extraPieces;
    stats.droppedPieces = buildStats.droppedPieces;
    stats.labelsSpilling = buildStats.labelsSpilling;
    if (statsOut) *statsOut = stats;
    return picture;
}

}  // namespace content
