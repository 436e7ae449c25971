#pragma once
// Pictures of square regions for tests of the colouring screen.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "picture/ShapesData.h"

namespace nb::testing {

// A picture columns x rows squares of 100 x 100 pixels in size, holding one square region a
// colour index in colours (at most columns x rows), row by row from (0, 0): each two
// triangles, with its number at its middle.
inline ShapesData SquareGrid(std::int32_t columns, std::int32_t rows,
                             std::vector<eng::Color> palette,
                             const std::vector<std::int32_t>& colours) {
    ShapesData p;
    p.imageWidth = columns * 100;
    p.imageHeight = rows * 100;
    p.colors = std::move(palette);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Shape s;
        s.id = static_cast<std::int32_t>(i);
        s.colorIndex = colours[i];
        const std::int32_t x = s.id % columns * 100, y = s.id / columns * 100;
        s.bounds = Shape::ShapeBounds(x, y, x + 99, y + 99);
        s.vertices = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        s.numberX = x + 50;
        s.numberY = y + 50;
        s.numberSize = 40;
        p.shapes.push_back(s);
    }
    return p;
}

// Every square of a columns x rows grid, in two alternating colours.
inline ShapesData Checkerboard(std::int32_t columns, std::int32_t rows) {
    std::vector<std::int32_t> colours;
    for (std::int32_t i = 0; i < columns * rows; ++i)
        colours.push_back((i % columns + i / columns) % 2);
    return SquareGrid(columns, rows, {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}}, colours);
}

}  // namespace nb::testing
