#pragma once
// The picture as JSON text, as `numbloom-picture inspect` prints it (indented by two):
// { imageWidth, imageHeight, colors: [[r, g, b, a] ...] (as read, 0..1),
//   shapes: [{ id, colorIndex, bounds: {minX, maxX, minY, maxY}, numberX, numberY,
//              numberSize, vertexCount, indexCount } ...] }

#include <string>

#include "picture/ShapesData.h"

namespace content {

std::string InspectJson(const nb::ShapesData& picture);

}  // namespace content
