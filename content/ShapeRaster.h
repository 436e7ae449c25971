#pragma once
// A picture drawn into a grid of shape indices: which shape covers the centre of each pixel
// of a render of a given width, as the colouring screen's backing and regions would show
// it without anti-aliasing.

#include <cstdint>
#include <vector>

#include "picture/ShapesData.h"

namespace content {

struct ShapeRaster {
    int width = 0;
    int height = 0;
    double scale = 0;                 // render pixels per picture pixel
    std::vector<std::int32_t> owner;  // per pixel, rows top-down: shape index, or -1 (backing)

    // The render pixel holding the picture point (x, y) (y up from the bottom edge),
    // clamped to the render.
    int PixelX(double x) const;
    int PixelY(double y) const;
};

// Draws every shape of picture at `width` pixels across (the height follows the picture's
// aspect, at least 1). Later shapes cover earlier ones where they overlap.
ShapeRaster RasterizeShapes(const nb::ShapesData& picture, int width);

}  // namespace content
