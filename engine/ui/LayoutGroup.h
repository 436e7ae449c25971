#pragma once
// LayoutGroup: the base of layouts that arrange the children of their object (grid,
// horizontal, vertical).
//
// The children laid out are the active children with a RectTransform that do not ignore
// layout, in child order. Padding is kept free inside the group's rectangle; the child
// alignment places the children where the rectangle has room to spare. The group reports
// its own minimum / preferred / flexible sizes, so a ContentSizeFitter or a parent layout
// can size it.
//
// A group marks itself for rebuilding when it is enabled or disabled, when its children
// change (added, removed, reordered, or activated / deactivated -- the interface system
// notices the last at the start of each layout phase) and when its own rectangle changes
// size while it is the root of its layout.
// Main-thread use only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class GameObject;

// Inner margins of a layout, in layout units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component,
                    public ILayoutElement,
                    public ILayoutGroup,
                    public IRectTransformListener {
  public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    // Kept beside its setter: reads the setting back.
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    RectTransform& rectTransform() const { return EnsureRectTransform(gameObject()); }

    // ILayoutElement: the sizes computed by the last CalculateLayoutInput*.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    // Marks the group's layout for the next layout phase.
    void SetDirty();
    // The set of children to lay out differs from the last rebuild's.
    bool ChildrenChanged() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnRectTransformDimensionsChange() override;

    // The children laid out, as collected by CalculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // 0, 0.5 or 1: where the alignment puts spare room along axis (0 left / top).
    float AlignmentOnAxis(int axis) const;
    // Where content of requiredSpace (without padding) starts along axis, from the left /
    // top edge.
    float StartOffset(int axis, float requiredSpace) const;
    // Places child at pos from the left (axis 0) or top (axis 1) edge, with size or keeping
    // its own size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;

  private:
    std::vector<GameObject*> LaidOutChildren() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    std::vector<GameObject*> lastChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace eng
