#pragma once
// RectMask2D: clips everything below its object to its rectangle, for drawing (a clip
// rectangle around the subtree) and for raycasts (points outside hit nothing below it).
// Nested masks intersect. The clip is the screen-aligned box around the rectangle as drawn.
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RectMask2D : public Component {
  public:
    // The world point lies inside the rectangle.
    bool ContainsWorldPoint(Vec3 world) const;

  protected:
    void Awake() override;
};

}  // namespace eng
