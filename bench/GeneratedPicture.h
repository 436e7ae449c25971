/*
 * Fills rows of 100 square cells, one region to a cell, with nothing random, so equal arguments
 * give equal pictures. The defaults make 5,000 regions with 500,000 vertices on 2000 x 1000
 * pixels.
 */
#pragma once
// A large generated picture for benchmarks: a grid of round regions, each a polygon of
// `verticesPerRegion` points triangulated as a fan.

#include <cmath>
#include <numbers>

#include "picture/ShapesData.h"

namespace nb::bench {

inline ShapesData GeneratedPicture(int regions = 5000, int verticesPerRegion = 100,
                                   int colors = 24) {
    ShapesData p;
    const int columns = 100;
    // Rounds up so that a partly filled last row counts: 250 regions give 349 / 100 = 3 rows.
    const int rows = (regions + columns - 1) / columns;
    const int cell = 20;
    p.imageWidth = columns * cell;
    p.imageHeight = rows * cell;
    for (int c = 0; c < colors; ++c)
        p.colors.push_back({float(c) / float(colors), 0.5f, 1.0f - float(c) / float(colors), 1});
    p.shapes.reserve(size_t(regions));
    for (int i = 0; i < regions; ++i) {
        Shape s;
        s.id = i;
        // Needs at least one colour, as the remainder by zero is undefined.
        s.colorIndex = i % colors;
        const int x = (i % columns) * cell, y = (i / columns) * cell;
        s.bounds = Shape::ShapeBounds(x, y, x + cell - 1, y + cell - 1);
        s.numberX = x + cell / 2;
        s.numberY = y + cell / 2;
        s.numberSize = 8;
        s.vertices.reserve(size_t(verticesPerRegion));
        // Points are relative to the cell's corner, from 1 to 19; `bounds` holds the position.
        for (int v = 0; v < verticesPerRegion; ++v) {
            const double a = 2 * std::numbers::pi * v / verticesPerRegion;
            s.vertices.push_back(
                {float(cell / 2.0 + 9.0 * std::cos(a)), float(cell / 2.0 + 9.0 * std::sin(a))});
        }
        // 100 points give 98 triangles. Indices are 16-bit, which limits a region to 65,536
        // points.
        for (int v = 1; v + 1 < verticesPerRegion; ++v) {
            s.triangles.push_back(0);
            s.triangles.push_back(std::uint16_t(v));
            s.triangles.push_back(std::uint16_t(v + 1));
        }
        p.shapes.push_back(std::move(s));
    }
    return p;
}

}  // namespace nb::bench
