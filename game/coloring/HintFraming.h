#pragma once
// HintFraming: how far the hint zooms in on a region. The region is framed with context
// around it (it takes at most a third of the view's shorter side), and the view goes no
// closer than its number needs to read comfortably; but it goes close enough for the
// number to show at all, so that the hint always shows which number to tap.
//
// Sizes are the camera's orthographic size, which the screen scale is inversely
// proportional to: a length of L units is L x pixelsPerUnitAtSizeOne / size pixels.

namespace nb {

struct HintRegion {
    float extent = 0;       // the region's longer side, in label rectangle units
    float labelHeight = 0;  // its digits' height at its full room, in those units (0: none)
};

struct HintView {
    float pixelsPerUnitAtSizeOne = 0;  // screen pixels per rectangle unit at size 1
    float shorterSide = 0;             // the view's shorter side, in screen pixels
    float minLabelPixels = 9;          // labels whose digits are shorter hide
    float minSize = 0.2f;              // the closest and farthest sizes allowed
    float maxSize = 6;
};

// The share of the view's shorter side a framed region takes at most.
inline constexpr float kHintRegionShare = 1.0f / 3.0f;
// The digit height, in screen pixels, past which the hint does not zoom for the number.
inline constexpr float kHintLabelPixels = 24;

// The orthographic size the hint frames region at, within [minSize, maxSize].
float HintOrthographicSize(const HintRegion& region, const HintView& view);

}  // namespace nb
