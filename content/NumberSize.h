#pragma once
// The size of a region's number label, from the circle inscribed in the region.
//
// The colouring screen shows the picture fitted into a 600 x 800-unit canvas rectangle;
// label sizes are canvas units. The screen turns a label's size back into its region's circle,
// scales the label to that room on the screen and shows it once its digits are readable there
// (a few pixels tall), so the numbers of big regions show at the full view and those of small
// ones as the player zooms in.
// content/README.md derives the numbers.

#include <cstdint>
#include <vector>

namespace content {

inline constexpr double kCanvasWidth = 600;  // canvas units the fitted picture spans at most
inline constexpr double kCanvasHeight = 800;
// A label with its margins fills a size x size square; a square whose side is 1.2 times
// the circle's radius keeps one- and two-digit labels well inside the circle.
inline constexpr double kLabelPerRadius = 1.2;
// The smallest label size stored; such labels show only deep in a zoom.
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
