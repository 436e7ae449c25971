#pragma once
// The geometry of a partly filled image: the part of a quad that a fill amount shows.
//
//   Horizontal  a strip from the origin edge (0 left, 1 right), fill x width wide
//   Vertical    a strip from the origin edge (0 bottom, 1 top), fill x height high
//   Radial360   a pie slice about the centre, starting at the origin (0 bottom, 1 right,
//               2 top, 3 left) and sweeping fill x 360 degrees, clockwise unless asked
//               otherwise; angles are measured in the quad's own proportions (its corners
//               lie at 45 degrees)
// Fill amounts are clamped to 0..1; 0 adds nothing, 1 the whole quad. UVs follow the
// positions across uv.

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Appends the filled part of rect to vh.
void AddFilledQuad(MeshBuilder& vh, Rect rect, Rect uv, Color32 colour, FillMethod method,
                   int origin, float amount, bool clockwise);

}  // namespace eng
