#pragma once
// GraphicRaycaster: finds the graphics of one canvas under a screen point. Put it on the
// canvas's object.
//
// A graphic is hit when it is active and enabled, its raycast target flag is set, its layer
// is in the raycaster's layer mask (and, on a world-space canvas, shown by the event
// camera), the point lies in its rectangle and in the rectangles of every rect mask above
// it, the group faders above it block raycasts, and IsRaycastLocationValid agrees.
// Screen-space canvases take the point as it is (their world space is screen pixels);
// world-space canvases take it through their event camera (no camera: no hits).
// Main-thread use only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace eng {

class Canvas;

class GraphicRaycaster : public Component {
  public:
    // Bit i set: graphics on layer i can be hit (default: every layer).

    // Appends the hits under data.position in drawing order (front-most last); moduleIndex
    // is written into each result.
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results,
                 int moduleIndex = 0) const;

    // The canvas on the same object (nullptr when there is none).
    Canvas* GetCanvas() const;

  private:
    std::uint32_t layerMask_ = 0xffffffffu;
};

}  // namespace eng
