#pragma once
// The picture model: one loaded picture, its palette and its regions ("shapes").
//
// Picture coordinates are integer pixel units of the picture: x grows to the right from 0
// at the left edge, y grows upward from 0 at the bottom edge. A shape's vertices are
// relative to its bounds' minimum corner; its number position is absolute.
//
// A ShapesData is shared by reference (std::shared_ptr), never copied: the catalogue entry,
// the cross-screen state and the open colouring screen all refer to the same object, and the
// colouring screen writes `Colored` into it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace nb {

struct Shape {
    // Inclusive bounding box in picture coordinates. Width is maxX - minX + 1 and height is
    // maxY - minY + 1 everywhere.
    struct ShapeBounds {
        std::int32_t minX = 0;
        std::int32_t maxX = 0;
        std::int32_t minY = 0;
        std::int32_t maxY = 0;

        ShapeBounds() = default;
        // Note the argument order: both minimums first.
        ShapeBounds(std::int32_t minX_, std::int32_t minY_, std::int32_t maxX_, std::int32_t maxY_)
            : minX(minX_), maxX(maxX_), minY(minY_), maxY(maxY_) {}
        bool operator==(const ShapeBounds&) const = default;
    };

    std::int32_t id = 0;          // position of the record in the file, equal to its index
    std::int32_t colorIndex = 0;  // palette index; negative: takes no colour, drawn white
    ShapeBounds bounds;
    std::int32_t numberX = 0;  // label position, absolute picture coordinates
    std::int32_t numberY = 0;
    std::int32_t numberSize = 0;           // label size
    std::vector<eng::Vec2> vertices;       // relative to (bounds.minX, bounds.minY)
    std::vector<std::uint16_t> triangles;  // indices into vertices, three per triangle
    bool Colored = false;                  // run-time fill state; never stored in the picture file
};

struct ShapesData {
    std::int32_t imageWidth = 0;
    std::int32_t imageHeight = 0;
    std::vector<eng::Color> colors;  // the palette; channels in 0..1
    std::vector<Shape> shapes;       // every region, in file order
};

}  // namespace nb
