#pragma once
// An image reduced to a palette: one palette index per pixel, or -1 for a pixel that takes
// no colour (transparent in the source).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace content {

inline constexpr std::int16_t kTransparent = -1;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::int16_t> index;    // width * height entries, rows top-down
    std::vector<eng::Color32> palette;  // the colours the indices refer to (alpha 255)

    std::int16_t At(int x, int y) const {
        return index[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    size_t PixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

}  // namespace content
