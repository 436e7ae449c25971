#pragma once
// How easy a picture is to colour, in figures anyone can compare: measured on a render
// `width` pixels across (600 by default, about a phone's screen), as the colouring screen
// shows the picture with its regions white on the black backing.
//
// - regions: the regions that take a colour;
// - visible cells without a number: connected areas of one region covering at least
//   kVisiblePiece render pixels (content/Check.h) that do not hold the region's label;
// - narrow regions: regions under kNarrowAcross render pixels across at their widest
//   (twice the distance from their deepest pixel to their edge, plus one);
// - line pixels: the share of the render where the backing shows;
// - colour error, given the source image: the mean CIE76 difference between each covered
//   render pixel's colour in the source (averaged over the source pixels it spans) and its
//   region's palette colour. Transparent source pixels and regions without colour count
//   for nothing.

#include <string>

#include "engine/platform/Image.h"
#include "picture/ShapesData.h"

namespace content {

inline constexpr double kNarrowAcross = 4;

struct StatsOptions {
    int width = 600;
};

struct PictureStats {
    int renderWidth = 0;
    int renderHeight = 0;
    int regions = 0;
    int unnumberedCells = 0;
    int narrowRegions = 0;
    double lineShare = 0;  // 0..1
    bool hasColourError = false;
    double colourError = 0;
};

// The figures of picture; source (may be null) is the image it was made from, at any size.
PictureStats MeasurePicture(const nb::ShapesData& picture, const eng::Image* source,
                            const StatsOptions& options = {});

// The figures one per line, as `numbloom-picture stats` prints them.
std::string FormatStats(const PictureStats& stats);

}  // namespace content
