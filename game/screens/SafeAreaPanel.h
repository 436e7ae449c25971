#pragma once
// SafeAreaPanel: keeps its object's rectangle on the screen's safe area (the interface
// system's, in pixels), by anchoring it to the safe area's share of its parent -- the
// parent must be a screen-space canvas's full-screen rectangle. It follows changes (a
// resized window) in its late update, before the frame's layout.
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nb {

class SafeAreaPanel : public eng::Component {
  public:
    // The anchors applied last (fractions of the screen).
    eng::Rect Applied() const { return applied_; }

  protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    void Apply();

    eng::Rect applied_{-1, -1, 0, 0};
};

}  // namespace nb
