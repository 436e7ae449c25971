// The palette's disc shape.

#include "game/coloring/PaletteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nb {

eng::Image DiscImage(int size) {
    size = std::max(1, size);
    eng::Image image(size, size, {255, 255, 255, 0});
    const float centre = static_cast<float>(size) / 2.0f;
    const float radius = centre - 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre;
            const float dy = static_cast<float>(y) + 0.5f - centre;
            // Coverage of the pixel by the disc, from its distance to the edge.
            const float cover =
                std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(cover * 255.0f + 0.5f)});
        }
    }
    return image;
}

}  // namespace nb
