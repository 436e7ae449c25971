#pragma once
// The shared core of HorizontalLayoutGroup and VerticalLayoutGroup: children in one row
// (or column), in child order, spacing units apart.
//
//   control child size   the layout sets the children's sizes from their min / preferred /
//                        flexible sizes (otherwise it keeps them and only places them)
//   force expand         every child counts as flexible (at least 1) along that axis, so
//                        spare room is shared among all of them
// Along the main axis each child gets its preferred size when there is room (between its
// minimum and its preferred size when there is less), plus its share of the room left over
// by flexibility; without flexibility, spare room is placed by the child alignment. Across
// the axis each child fills the inner size up to its preferred size (any size when it is
// flexible), aligned by the child alignment.
// Main-thread use only.

#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    // The getters stay beside their setters: they read the settings back.
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on);
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on);
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool on);
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool on);

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

  private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                    float& preferred, float& flexible) const;

    bool vertical_;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children one under the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace eng
