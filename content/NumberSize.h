#pragma once
// The size of a region's number label, from the circle inscribed in the region.
//
// The colouring screen shows the picture fitted into a 600 x 800-unit canvas rectangle;
// label sizes are canvas units. A label is drawn when its size is at least 10 x the camera's
// orthographic size, which runs from 6 (whole picture in view, 600 canvas units across)
// down to 0.2 (zoomed in thirty times, 20 units across). So a label shows once it spans a
// tenth of the visible width: at full view only labels of 60 units (regions about a sixth
// of the picture across) show, and fully zoomed in every label of 2 units or more does.
// content/README.md derives the numbers.

#include <cstdint>
#include <vector>

namespace content {

inline constexpr double kCanvasWidth = 600;  // canvas units the fitted picture spans at most
inline constexpr double kCanvasHeight = 800;
// A label with its margins fills a size x size square; a square whose side is 1.2 times
// the circle's radius keeps one- and two-digit labels well inside the circle.
inline constexpr double kLabelPerRadius = 1.2;
// The smallest label: drawn at the deepest zoom (orthographic size 0.2 x 10).
inline constexpr std::int32_t kMinNumberSize = 2;

// The colouring screen draws a label at numberSize clamped to this range (its best-fit
// font sizes), whatever the zoom; so a label never takes less room than a
// kMinDrawnLabel-unit square.
inline constexpr std::int32_t kMinDrawnLabel = 10;
inline constexpr std::int32_t kMaxDrawnLabel = 60;
// No label is more than this many times the picture's median numberSize, so the numbers of
// large regions do not dwarf those of the small ones beside them.
inline constexpr double kMaxLabelPerMedian = 3;

// Canvas units per picture pixel when a width x height picture is fitted into the canvas.
double CanvasUnitsPerPixel(int width, int height);

// numberSize for an inscribed circle of radius radiusPx picture pixels.
std::int32_t NumberSizeFor(double radiusPx, int width, int height);

// The side, in picture pixels, of the square a label of numberSize takes when drawn.
double DrawnLabelSidePx(std::int32_t numberSize, int width, int height);

// Lowers every numberSize above kMaxLabelPerMedian x the median of the sizes (never below
// kMinDrawnLabel, which every label is drawn at anyway). Returns how many it lowered.
int CapNumberSizes(std::vector<std::int32_t*> sizes);

}  // namespace content
