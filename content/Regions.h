#pragma once
// Connected regions of an indexed image, and the dissolving of regions too small or too
// thin to colour.
//
// Regions are 4-connected: two pixels of one colour that touch only at a corner belong to
// different regions. The outline tracer uses the same rule, so every region traced is one
// region counted here.

#include <atomic>
#include <vector>

#include "content/IndexedImage.h"
#include "content/ParallelFor.h"

namespace content {

// Labels every pixel with its region (0 .. count - 1, in order of each region's first pixel
// in row order); returns the region count.
int LabelRegions(const IndexedImage& image, std::vector<int>& labels);

// How wide each region is at its widest, in pixels: twice the distance from its deepest
// pixel to the nearest pixel on its edge, plus one (a strip of an odd number k of pixels
// measures k, of an even number k - 1). The picture's edge counts as a region edge, since
// the outline runs along it too. labels and count as LabelRegions gives them.
// Runs on up to `workers` threads; the result does not depend on their number.
std::vector<float> RegionWidths(const std::vector<int>& labels, int count, int width, int height,
                                Workers workers = 1);

// Which regions hold a square of side `side` pixels somewhere (centred on a pixel centre,
// wholly within the region's pixels). labels and count as LabelRegions gives them.
// Runs on up to `workers` threads; the result does not depend on their number.
std::vector<bool> RegionsHoldingSquare(const std::vector<int>& labels, int count, int width,
                                       int height, double side, Workers workers = 1);

struct DissolveOptions {
    int minRegion = 0;    // regions of fewer pixels are dissolved
    double minWidth = 0;  // regions narrower than this at their widest are dissolved
    // Coloured regions that hold no square of this side (pixels) are dissolved: room for
    // their number. 0: no such rule.
    double labelRoom = 0;
    // Parts of regions narrower than this go to the regions around them first, pixel by
    // pixel, as whole regions do. 0: none.
    double thinParts = 0;
    // Set from another thread to stop between steps; DissolveStats::cancelled then tells.
    const std::atomic<bool>* cancel = nullptr;
    // Threads the passes over the whole image may run on; the result does not depend on it.
    Workers workers = 1;
};

struct DissolveStats {
    int regionsBefore = 0;
    int regionsAfter = 0;
    int small = 0;           // regions dissolved for their size
    int slivers = 0;         // regions of enough pixels dissolved for being too thin
    int cramped = 0;         // regions wide enough dissolved for having no room for their number
    bool cancelled = false;  // stopped through DissolveOptions::cancel; the image is half done
};

// Dissolves every region smaller than minRegion pixels, narrower than minWidth, or
// (coloured) without room for a labelRoom square into the regions around it, pixel by pixel: each
// of its pixels takes the colour of the nearest region that stays (by steps between 4-neighbours),
// ties going to the colour nearest the pixel's own (a coloured region before a transparent one).
// The regions that stay only grow, and each stays connected. When no region would stay, the largest
// one does.
DissolveStats DissolveSmallRegions(IndexedImage& image, const DissolveOptions& options);

}  // namespace content
