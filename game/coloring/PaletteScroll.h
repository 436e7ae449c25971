#pragma once
// Where the palette row scrolls to so that a button sits at the row's left edge.

#include <cstdint>

namespace nb {

// The row's anchored x that brings a button's left edge to the view's left edge, kept within
// the range the row can scroll (0 down to -(contentWidth - viewWidth); 0 when the row fits).
//   placeBefore  active buttons before it in the row (the grid places only active ones)
//   cellWidth, spacing  the grid's cell width and horizontal spacing
float PaletteScrollTarget(std::int32_t placeBefore, float cellWidth, float spacing,
                          float contentWidth, float viewWidth);

}  // namespace nb
