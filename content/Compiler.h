#pragma once
// The picture compiler: an image in, a picture (the game's model) out.
//
//   quantise   at most `colors` colours, compared in OKLab (content/Quantize.h)
//   regions    4-connected regions; those under `minRegion` pixels, under two outline
//              widths across, or (photos) without room for their number are dissolved
//              into their neighbours pixel by pixel (content/Regions.h)
//   trace      each region's outline with its holes, by potrace (content/Trace.h)
//   shapes     shrink by outline / 2, one shape per visible piece, triangulate, label
//              (content/ShapeBuilder.h); labels capped relative to their median
//              (content/NumberSize.h)
//   order      shapes from the top of the picture down, left to right; palette numbered in
//              order of first appearance among the shapes, unused colours left out
//
// Transparent pixels become shapes with colorIndex -1. The result always satisfies
// CheckPicture (content/Check.h).

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/JobPool.h"
#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "picture/ShapesData.h"

namespace content {

// Which pictures lose the regions that have no room for their number at the smallest size
// the colouring screen draws labels at. Flat art keeps its small details by default: its
// author sees the labels that spill in `check` and can draw them larger.
enum class LabelRoom { kPhotos, kAlways, kNever };

struct CompileOptions {
    int colors = 24;      // most palette colours; flat art with fewer keeps all of its own
    int minRegion = -1;   // smallest region in pixels; -1: DefaultMinRegion of the image
    double outline = -1;  // width of the lines between regions in pixels; -1: DefaultOutline
    int threads = 0;      // worker threads for the parallel steps; 0: one per core
    // The pool whose threads help the compiling thread in the parallel steps (the game's,
    // when it compiles in one of its jobs); none: a pool made for the compile.
    eng::JobPool* pool = nullptr;
    LabelRoom labelRoom = LabelRoom::kPhotos;
    // Set from another thread to stop the compile early; it then fails with
    // CompileCancelled().
    const std::atomic<bool>* cancel = nullptr;
};

// The error of a compile stopped through CompileOptions::cancel: kind cancelled, text
// "cancelled".
eng::Error CompileCancelled();

// One region per 4000th of the picture's area, at least 16 pixels (a 1024 x 1024 picture:
// 262 pixels, a region of about 16 x 16).
int DefaultMinRegion(int width, int height);
// A line 1/400 of the picture's shorter side wide, at least 1.5 pixels (1024: 2.56).
double DefaultOutline(int width, int height);

// Where the compile is, for progress displays: a stage name and its fraction done (0..1).
using CompileProgress = std::function<void(std::string_view stage, double fraction)>;

struct CompileStats {
    bool flat = false;     // the flat-art quantiser was used
    int regionsFound = 0;  // 4-connected regions after quantising
    int regionsKept = 0;   // after dissolving small ones and slivers
    int slivers = 0;       // regions dissolved for being too thin
    int cramped = 0;       // regions dissolved for having no room for their number
    int shapes = 0;        // shapes written
    int shrunkLess = 0;    // regions too thin for the full shrink
    int simplified = 0;    // regions simplified to fit 65,535 vertices
    int rejectedTriangles = 0;
    int dropped = 0;         // regions that left nothing drawable
    int extraPieces = 0;     // shapes beyond one per region, from regions the shrink cut
    int droppedPieces = 0;   // pieces too small to see, left to the backing
    int labelsSpilling = 0;  // labels with no room for their square
    int labelsCapped = 0;    // labels lowered to the cap relative to the median
    int minRegion = 0;       // the values used
    double outline = 0;
};

// Compiles image. A one-line error for an empty or fully transparent image or options out
// of range.
eng::Result<nb::ShapesData> CompilePicture(const eng::Image& image, const CompileOptions& options,
                                           const CompileProgress& progress = {},
                                           CompileStats* stats = nullptr);

}  // namespace content
