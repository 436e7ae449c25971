#include "content/NumberSize.h"

#include <algorithm>
#include <cmath>

namespace content {

double CanvasUnitsPerPixel(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    return std::min(kCanvasWidth / width, kCanvasHeight / height);
}

std::int32_t NumberSizeFor(double radiusPx, int width, int height) {
    const double size =
        std::floor(kLabelPerRadius * std::max(0.0, radiusPx) * CanvasUnitsPerPixel(width, height));
    return std::max(kMinNumberSize, static_cast<std::int32_t>(std::min(size, 1e6)));
}

}  // namespace content
