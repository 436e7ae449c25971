#pragma once
// Pixels in memory: width x height RGBA8, rows top-down (row 0 is the top of the picture),
// as image files store them. Render targets are y-up; whatever reads them flips into this.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0})
        : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = fill.r;
            rgba[i + 1] = fill.g;
            rgba[i + 2] = fill.b;
            rgba[i + 3] = fill.a;
        }
    }

    bool Empty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void Set(int x, int y, Color32 c) {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
};

}  // namespace eng
