#pragma once
// ContentSizeFitter: sizes its own rectangle from the layout sizes of its object (a layout
// group's content, a text's preferred size), along each axis that is not Unconstrained.
// The size is set with the current anchors (see RectTransform::SetSizeWithCurrentAnchors);
// the pivot decides which way the rectangle grows.
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ContentSizeFitter : public Component,
                          public ILayoutSelfController,
                          public IRectTransformListener {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    // The getters stay beside their setters: they read the settings back.
    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

  protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

  private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace eng
