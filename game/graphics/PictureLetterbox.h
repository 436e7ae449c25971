#pragma once
// Showing a picture whole: a picture (a thumbnail, an artwork image) keeps its proportions in
// a frame of another shape, centred with the frame's ground around it, whatever its shape
// (the player's own landscape photos as well as the pack's portrait pictures).

#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Texture;
}  // namespace eng

namespace nb {

// The largest box of proportions aspect (width / height) inside area. An aspect within 2% of
// the area's, or none (0 or less), gives the area itself.
eng::Vec2 FitInside(eng::Vec2 area, float aspect);

// Places rect, a child stretched over its parent and inset from it by its offsets, on the
// centred box FitInside gives for the inset area. Its anchors take the box as shares of the
// parent, so that the box follows the parent when it is laid out at another size of the same
// shape: exactly without offsets; with them the fixed inset puts the box's shape off by about
// inset / size (1% for a tile's 6-unit inset at twice its first size). Without a parent of
// some size the rect is stretched over the whole inset area.
void FitToAspect(eng::RectTransform& rect, float aspect);

// The proportions of texture (width / height); 0 for none or an empty one.
float AspectOf(const eng::Texture* texture);

}  // namespace nb
