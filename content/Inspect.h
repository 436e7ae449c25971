#pragma once
// The picture as JSON, as `numbloom-picture inspect` prints it:
// { imageWidth, imageHeight, colors: [[r, g, b, a] ...] (as read, 0..1),
//   shapes: [{ id, colorIndex, bounds: {minX, maxX, minY, maxY}, numberX, numberY,
//              numberSize, vertexCount, indexCount } ...] }

#include <nlohmann/json.hpp>

#include "game/data/ShapesData.h"

namespace content {

nlohmann::ordered_json InspectJson(const nb::ShapesData& picture);

}  // namespace content
