#pragma once
// Connected regions of an indexed image, and the absorption of regions too small to colour.
//
// Regions are 4-connected: two pixels of one colour that touch only at a corner belong to
// different regions. The outline tracer uses the same rule, so every region traced is one
// region counted here.

#include <vector>

#include "content/IndexedImage.h"

namespace content {

// Labels every pixel with its region (0 .. count - 1, in order of each region's first pixel
// in row order); returns the region count.
int LabelRegions(const IndexedImage& image, std::vector<int>& labels);

struct AbsorbStats {
    int regionsBefore = 0;
    int regionsAfter = 0;
};

// Repaints every region smaller than minRegion pixels with the colour of its best
// neighbour, smallest regions first: the neighbour sharing the longest border, ties going
// to the nearest colour (a coloured neighbour before a transparent one). A region that grows
// by absorbing joins every neighbour of its new colour. A region with no neighbour (the
// whole image) stays.
AbsorbStats AbsorbSmallRegions(IndexedImage& image, int minRegion);

}  // namespace content
