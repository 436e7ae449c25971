#pragma once
// ColoringFit: keeps the colouring screen fitted to the window. It sits on the screen-space
// canvas of the interface and, every frame before the layout, gives that canvas the
// library's rule (at least 600 units wide and 800 high, see CanvasFit); when the screen's
// size has changed since the screen was laid out, it has the controller lay the picture out
// again (ColoringController::FitToScreen: the canvas scale, the picture areas between the bars, the
// camera's view kept on the same part of the picture, the labels and the capture camera).
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace nb {

class ColoringController;

class ColoringFit : public eng::Component {
  public:
    eng::Handle<ColoringController> test;  // the screen's controller

  protected:
    void Awake() override;
    void Update() override;

  private:
    // Sets the canvas's reference width for the screen; true when the screen's size is not
    // the one last laid out.
    bool Apply();

    int width_ = 0;  // the screen size last laid out, pixels
    int height_ = 0;
};

}  // namespace nb
