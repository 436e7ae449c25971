#pragma once
// CanvasFit: keeps a screen-space canvas at least kMinWidth units wide and kMinHeight high,
// so that a landscape window gets a wider layout instead of a squashed one. It follows the
// screen's size every frame, before the layout.

#include "engine/core/Component.h"

namespace nb {

class CanvasFit : public eng::Component {
  public:
    static constexpr float kMinWidth = 600;
    static constexpr float kMinHeight = 800;

    // The reference width for a screen of width x height pixels.
    static float ReferenceWidthFor(float width, float height);

  protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();
};

}  // namespace nb
