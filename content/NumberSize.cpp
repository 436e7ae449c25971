/*
 * Turns circle radii into label sizes in canvas units, converts sizes back to picture pixels, and
 * caps the largest ones against the picture's median.
 */
#include "content/NumberSize.h"

#include <algorithm>
#include <cmath>

namespace content {

double CanvasUnitsPerPixel(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    // The tighter side decides: 1200 x 800 pixels give min(0.5, 1) = 0.5 units per pixel.
    return std::min(kCanvasWidth / width, kCanvasHeight / height);
}

std::int32_t NumberSizeFor(double radiusPx, int width, int height) {
    const double size =
        std::floor(kLabelPerRadius * std::max(0.0, radiusPx) * CanvasUnitsPerPixel(width, height));
    // Limited before the cast, because converting a double beyond the integer's range is
    // undefined.
    return std::max(kMinNumberSize, static_cast<std::int32_t>(std::min(size, 1e6)));
}

double DrawnLabelSidePx(std::int32_t numberSize, int width, int height) {
    const std::int32_t drawn = std::clamp(numberSize, kMinDrawnLabel, kMaxDrawnLabel);
    return drawn / CanvasUnitsPerPixel(width, height);
}

int CapNumberSizes(std::vector<std::int32_t*> sizes) {
    if (sizes.empty()) return 0;
    std::vector<std::int32_t> sorted;
    sorted.reserve(sizes.size());
    for (const std::int32_t* s : sizes) sorted.push_back(*s);
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    // An even count takes the upper middle: 2, 4, 6, 40 give 6, so the cap is 18 and only the 40
    // is lowered.
    std::nth_element(sorted.begin(), middle, sorted.end());
    const auto cap = std::max(kMinDrawnLabel,
                              static_cast<std::int32_t>(std::floor(kMaxLabelPerMedian * *middle)));
    int lowered = 0;
    for (std::int32_t* s : sizes) {
        if (*s > cap) {
            *s = cap;
            ++lowered;
        }
    }
    return lowered;
}

}  // namespace content
