#pragma once
// The library screen's painter of rounded shapes, handed to the parts of the screen built
// in files of their own.

#include <functional>

namespace eng {
class Texture;
}  // namespace eng

namespace nb {

// Paints a rounded rectangle of width x height layout units with corners of radius units at
// the screen's scale, kept for as long as the screen.
using PaintShape = std::function<eng::Texture*(float width, float height, float radius)>;

}  // namespace nb
