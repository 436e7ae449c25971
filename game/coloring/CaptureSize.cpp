/*
 * Shrinks both sides by one scale, never above 1, to fit a square of the screen's longer side:
 * 4000 x 2000 on 1080 x 1920 gives scale 0.48 and 1920 x 960.
 */
#include "game/coloring/CaptureSize.h"

#include <algorithm>
#include <cmath>

namespace nb {

PixelSize CaptureSize(std::int32_t pictureWidth, std::int32_t pictureHeight,
                      std::int32_t screenWidth, std::int32_t screenHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {};
    const double box = std::max(screenWidth, screenHeight);
    const double scale = std::min({1.0, box / pictureWidth, box / pictureHeight});
    auto side = [scale](std::int32_t v) {
        // The lower bound keeps a very thin side from rounding to 0.
        return static_cast<std::int32_t>(std::clamp(std::lround(v * scale), 1L, long{v}));
    };
    return {side(pictureWidth), side(pictureHeight)};
}

}  // namespace nb
