#pragma once
// Small pictures for the tests of the picture data, and a check that two shapes agree.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "picture/PictureFile.h"
#include "picture/ShapesData.h"

namespace nb::testing {

// Two colours, three shapes (one of which takes no colour), every field distinct.
inline ShapesData SmallPicture() {
    ShapesData p;
    p.imageWidth = 64;
    p.imageHeight = 48;
    p.colors = {{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    Shape a;
    a.id = 0;
    a.colorIndex = 0;
    a.bounds = Shape::ShapeBounds(5, 7, 5, 7);  // a 1 x 1 region
    a.numberX = 5;
    a.numberY = 7;
    a.numberSize = 3;
    a.vertices = {{0, 0}, {1, 0}, {1, 1}};
    a.triangles = {0, 1, 2};
    Shape b;
    b.id = 1;
    b.colorIndex = 1;
    b.bounds = Shape::ShapeBounds(10, 20, 29, 39);
    b.numberX = 20;
    b.numberY = 30;
    b.numberSize = 12;
    b.vertices = {{0, 0}, {19.5f, 0}, {19.5f, 19.25f}, {0, 19.25f}};
    b.triangles = {0, 1, 2, 2, 3, 0};
    Shape c;
    c.id = 2;
    c.colorIndex = -1;
    c.bounds = Shape::ShapeBounds(0, 0, 3, 3);
    c.vertices = {{0, 0}, {3, 0}, {0, 3}};
    c.triangles = {0, 1, 2};
    p.shapes = {a, b, c};
    return p;
}

inline std::vector<std::uint8_t> SmallPictureBytes() {
    return WritePictureFile(SmallPicture());
}

// Every field a picture file keeps of a shape (its id, colour, bounds, number and mesh) is
// the same in got as in want.
inline void ExpectSameShape(const Shape& got, const Shape& want) {
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.colorIndex, want.colorIndex);
    EXPECT_EQ(got.bounds, want.bounds);
    EXPECT_EQ(got.numberX, want.numberX);
    EXPECT_EQ(got.numberY, want.numberY);
    EXPECT_EQ(got.numberSize, want.numberSize);
    EXPECT_EQ(got.vertices, want.vertices);
    EXPECT_EQ(got.triangles, want.triangles);
}

}  // namespace nb::testing
