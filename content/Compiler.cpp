/*
 * Turns an image into a picture of numbered, coloured shapes. CompilePicture runs the stages in a
 * fixed order: quantise to a palette, dissolve small regions, trace outlines, build shapes in
 * parallel, cap label sizes, then order and renumber. Each stage consumes what the one before left
 * in the indexed image, the traced regions or the shapes, and large intermediates are freed as
 * soon as they are used up. Cancelling is tested between stages and inside the parallel step, and
 * CheckPicture has the last word before a picture is returned.
 */
#include "content/Compiler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>

#include "content/Check.h"
#include "content/Geos.h"
#include "content/NumberSize.h"
#include "content/ParallelFor.h"
#include "content/Quantize.h"
#include "content/RegionRules.h"
#include "content/Regions.h"
#include "content/ShapeBuilder.h"
#include "content/Trace.h"

namespace content {

// One four-thousandth of the picture's area, but at least 16 pixels: 800 x 600 gives 120, while
// 200 x 200 would give 10 and is raised to 16. The product is taken in double so that large sides
// cannot overflow an int.
int DefaultMinRegion(int width, int height) {
    const double area = static_cast<double>(width) * static_cast<double>(height);
    return std::max(16, static_cast<int>(std::lround(area / 4000.0)));
}

// The shorter side decides: 1000 x 800 gives 2 pixels, and with a shorter side under 600 the floor
// of 1.5 applies.
double DefaultOutline(int width, int height) {
    return std::max(1.5, std::min(width, height) / 400.0);
}

namespace {

void Report(const CompileProgress& progress, std::string_view stage, double fraction) {
    if (progress) progress(stage, fraction);
}

// Caps the labels of coloured shapes relative to their median (content/NumberSize.h).
int CapLabels(std::vector<nb::Shape>& shapes) {
    // The pointers lead into the shapes themselves, so capping edits them in place; the vector
    // must not grow or be reordered until CapNumberSizes returns. Colourless shapes are left out
    // so that they do not shift the median.
    std::vector<std::int32_t*> sizes;
    for (nb::Shape& s : shapes)
        if (s.colorIndex >= 0) sizes.push_back(&s.numberSize);
    return CapNumberSizes(std::move(sizes));
}

// A relaxed load is enough because the flag guards no other data. Without a flag the compile
// cannot be cancelled.
bool Cancelled(const CompileOptions& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// Orders shapes from the top of the picture down and left to right, then numbers the
// palette in order of first appearance and drops colours no shape uses.
void OrderShapes(std::vector<nb::Shape>& shapes, const std::vector<eng::Color32>& palette,
                 nb::ShapesData& out) {
    // Y grows upwards, so the larger maxY comes first. Shapes equal in all three keys keep their
    // incoming order, which makes the numbering repeatable.
    std::stable_sort(shapes.begin(), shapes.end(), [](const nb::Shape& a, const nb::Shape& b) {
        if (a.bounds.maxY != b.bounds.maxY) return a.bounds.maxY > b.bounds.maxY;
        if (a.bounds.minX != b.bounds.minX) return a.bounds.minX < b.bounds.minX;
        return a.colorIndex < b.colorIndex;
    });
    // Maps old palette indices to new ones, with -1 for a colour not met yet. Shapes coloured 5,
    // 2, 5 become 0, 1, 0, and out.colors receives old entries 5 and 2. This must follow the sort,
    // since CheckPicture demands that colours first appear in ascending order.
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
    // Ids are positions in the sorted list, so nothing may reorder the shapes after this.
    for (size_t i = 0; i < shapes.size(); ++i) shapes[i].id = static_cast<std::int32_t>(i);
    out.shapes = std::move(shapes);
}

}  // namespace

// The separate error kind lets a caller tell a cancelled compile from a failed one.
eng::Error CompileCancelled() {
    return eng::Error(eng::ErrorKind::kCancelled, "cancelled");
}

eng::Result<nb::ShapesData> CompilePicture(const eng::Image& image, const CompileOptions& options,
                                           const CompileProgress& progress,
                                           CompileStats* statsOut) {
    CompileStats stats;
    if (image.Empty()) return eng::Error("the image is empty");
    if (options.colors < 1 || options.colors > 256)
        return eng::Error("--colors must be between 1 and 256");
    // A negative option asks for the default, while 0 is raised to 1.
    stats.minRegion = options.minRegion < 0 ? DefaultMinRegion(image.width, image.height)
                                            : std::max(1, options.minRegion);
    stats.outline =
        options.outline < 0 ? DefaultOutline(image.width, image.height) : options.outline;
    // NaN is not below 0, so it passes the default choice above and is stopped here.
    if (!std::isfinite(stats.outline) || stats.outline > 100)
        return eng::Error("--outline must be between 0 and 100 pixels");

    if (Cancelled(options)) return CompileCancelled();
    Report(progress, "quantising", 0);
    // The helpers of every parallel step come from one pool, made here when none is given
    // so that the steps do not each start threads of their own.
    const int threads = WorkerCount(options.threads);
    std::optional<eng::JobPool> ownPool;
    eng::JobPool* pool = options.pool;
    // One thread fewer than the worker count, as the calling thread does a share of the work. With
    // a single worker the pool stays null.
    if (!pool && threads > 1) pool = &ownPool.emplace(threads - 1);
    const Workers workers(threads, pool);
    QuantizeResult quantized = Quantize(image, {options.colors, workers, options.cancel});
    if (quantized.cancelled) return CompileCancelled();
    stats.flat = quantized.flat;
    IndexedImage& indexed = quantized.indexed;
    if (indexed.palette.empty())
        return eng::Error("the image is fully transparent: nothing to colour");

    if (Cancelled(options)) return CompileCancelled();
    Report(progress, "finding regions", 0);
    // An explicit kAlways or kNever wins over the kind of image; otherwise a flat image gets no
    // label room rule and any other gets the photo rule.
    const LabelRoomRule roomRule = options.labelRoom == LabelRoom::kAlways ? LabelRoomRule::kWhole
                                   : options.labelRoom == LabelRoom::kNever || stats.flat
                                       ? LabelRoomRule::kNone
                                       : LabelRoomRule::kPhoto;
    const RegionRules rules =
        RegionRulesFor(image.width, image.height, stats.outline, !stats.flat, roomRule);
    const DissolveStats dissolved =
        DissolveSmallRegions(indexed, {stats.minRegion, rules.minWidth, rules.labelRoom,
                                       rules.thinParts, options.cancel, workers});
    if (dissolved.cancelled) return CompileCancelled();
    stats.regionsFound = dissolved.regionsBefore;
    stats.regionsKept = dissolved.regionsAfter;
    stats.slivers = dissolved.slivers;
    stats.cramped = dissolved.cramped;

    if (Cancelled(options)) return CompileCancelled();
    Report(progress, "tracing", 0);
    eng::Result<std::vector<TracedRegion>> tracedRegions = TraceRegions(indexed);
    if (!tracedRegions) return tracedRegions.failure();
    std::vector<TracedRegion> traced = std::move(tracedRegions).value();
    // Tracing was the last reader of the pixel indices. The palette stays, because OrderShapes
    // still needs it.
    indexed.index.clear();
    indexed.index.shrink_to_fit();

    // Shapes are built on every worker, each with its own GEOS context, largest regions
    // first (so that no large one is left to run alone at the end), and kept in the order
    // of the traced regions: the picture is the same on any number of threads. Only the
    // calling thread reports progress.
    const ShapeBuildOptions buildOptions{image.width,
                                         image.height,
                                         stats.outline / 2,
                                         kMaxShapeVertices,
                                         static_cast<double>(stats.minRegion),
                                         rules.minWidth - stats.outline,
                                         rules.neckWidth};
    std::vector<size_t> order(traced.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return traced[a].pixelArea > traced[b].pixelArea; });
    std::vector<std::vector<nb::Shape>> built(traced.size());
    std::vector<ShapeBuildStats> workerStats(static_cast<size_t>(threads));
    std::vector<std::unique_ptr<GeosContext>> contexts(static_cast<size_t>(threads));
    std::atomic<size_t> done{0};
    std::atomic<bool> stopped{false};
    Report(progress, "building shapes", 0);
    // No lock is needed: each region writes only its own slot in built, and statistics and GEOS
    // contexts are kept per worker. Once stopped is set, the remaining chunks return at once and
    // leave their slots empty, so the test after the loop must come before built is read.
    ParallelFor(workers, order.size(), 1, [&](int worker, size_t begin, size_t end) {
        if (stopped.load(std::memory_order_relaxed)) return;
        if (Cancelled(options)) {
            stopped = true;
            return;
        }
        std::unique_ptr<GeosContext>& geos = contexts[static_cast<size_t>(worker)];
        // Made on first use, so a worker that gets no region costs no context. A GEOS context must
        // not be used by two threads at once.
        if (!geos) geos = std::make_unique<GeosContext>();
        for (size_t k = begin; k < end; ++k) {
            const size_t i = order[k];
            built[i] = BuildShapes(*geos, traced[i], buildOptions,
                                   workerStats[static_cast<size_t>(worker)]);
        }
        // fetch_add returns the count before the addition, so this chunk is added again: 10
        // finished earlier plus a chunk of 1 gives 11. The counter only grows, so the reported
        // fraction never falls.
        const size_t finished = done.fetch_add(end - begin) + (end - begin);
        if (worker == 0) {
            Report(progress, "building shapes", static_cast<double>(finished) / traced.size());
        }
    });
    contexts.clear();
    // A cancel that came once every region had started still stops here.
    if (stopped || Cancelled(options)) return CompileCancelled();
    // Sums do not depend on which worker built which region, so the totals match for any thread
    // count.
    ShapeBuildStats buildStats;
    for (const ShapeBuildStats& w : workerStats) {
        buildStats.shrunkLess += w.shrunkLess;
        buildStats.simplified += w.simplified;
        buildStats.rejectedTriangles += w.rejectedTriangles;
        buildStats.dropped += w.dropped;
        buildStats.extraPieces += w.extraPieces;
        buildStats.droppedPieces += w.droppedPieces;
        buildStats.labelsSpilling += w.labelsSpilling;
    }
    std::vector<nb::Shape> shapes;
    shapes.reserve(traced.size());
    // A region may yield no shape or several, so the reserved size is only an estimate.
    for (std::vector<nb::Shape>& pieces : built) {
        for (nb::Shape& shape : pieces) shapes.push_back(std::move(shape));
    }
    built.clear();
    built.shrink_to_fit();
    traced.clear();
    traced.shrink_to_fit();
    // Another worker may finish last, so completion is reported here explicitly.
    Report(progress, "building shapes", 1);
    // Has to run before OrderShapes, which moves the shapes away.
    stats.labelsCapped = CapLabels(shapes);

    nb::ShapesData picture;
    picture.imageWidth = image.width;
    picture.imageHeight = image.height;
    OrderShapes(shapes, indexed.palette, picture);
    // Colours are added only for coloured shapes, so an empty list means that none survived.
    if (picture.colors.empty()) return eng::Error("no region is large enough to colour");

    // Every step keeps the invariants; this makes sure no picture that breaks one leaves.
    if (const std::vector<std::string> breaches = CheckPicture(picture); !breaches.empty())
        return eng::Error(eng::ErrorKind::kDamaged,
                          "the compiled picture is broken: " + breaches.front());

    stats.shapes = static_cast<int>(picture.shapes.size());
    stats.shrunkLess = buildStats.shrunkLess;
    stats.simplified = buildStats.simplified;
    stats.rejectedTriangles = buildStats.rejectedTriangles;
    stats.dropped = buildStats.dropped;
    stats.extraPieces = buildStats.extraPieces;
    stats.droppedPieces = buildStats.droppedPieces;
    stats.labelsSpilling = buildStats.labelsSpilling;
    // Reached only on success; after an error or a cancel the caller's stats are untouched.
    if (statsOut) *statsOut = stats;
    return picture;
}

}  // namespace content
