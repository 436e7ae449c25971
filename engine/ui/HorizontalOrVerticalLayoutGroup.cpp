/*
 * Arranges children in a single line, with one implementation serving both directions.
 * CalcAlongAxis sums or maximises the children's sizes into the group's totals, and
 * SetChildrenAlongAxis later reads those totals back to divide the real size, so for each axis the
 * calculation must come first. Both get a child's numbers from ChildSizes, which keeps reported
 * and applied sizes consistent. The horizontal and vertical classes differ only in the flag they
 * pass to the constructor, which decides whether an axis runs along the line or across it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace eng {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    if (on == controlWidth_) return;
    controlWidth_ = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    if (on == controlHeight_) return;
    controlHeight_ = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    if (on == expandWidth_) return;
    expandWidth_ = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    if (on == expandHeight_) return;
    expandHeight_ = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control,
                                                 bool expand, float& min, float& preferred,
                                                 float& flexible) const {
    // A child whose size isn't controlled reports its present size as both minimum and preferred,
    // so it can't be squeezed. Force expand can still give it a flexible share, which then widens
    // its slot and not the child.
    if (!control) {
        const Vec2 delta = child.SizeDelta();
        min = axis == 0 ? delta.x : delta.y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    // True when axis is perpendicular to the line: axis 0 for a vertical group, axis 1 for a
    // horizontal one.
    const bool across = vertical_ != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    for (RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        // Across the line the largest child decides; along it the sizes add up. Preferred sizes 50
        // and 70 with spacing 10 and padding 20 give 90 across and 20 + 60 + 80 - 10 = 150 along.
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Every child added a gap, one more than lies between them. An empty group added none, so its
    // total stays at the padding.
    if (!across && !RectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps the preferred total from dropping below the minimum, as the interpolation in
    // SetChildrenAlongAxis expects that order.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const Vec2 rectSize = rectTransform().Size();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool across = vertical_ != (axis == 1);

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // With an inner size of 180, a child with minimum 20 and preferred 100 gets 100, or
            // the full 180 if it is flexible. The inner max keeps the upper bound from falling
            // below the lower one, which clamp requires.
            const float required =
                std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const Vec2 delta = child->SizeDelta();
                const float own = axis == 0 ? delta.x : delta.y;
                // The child keeps its own size and is aligned inside its slot: 60 wide in a slot
                // of 180, centred, it moves (180 - 60) * 0.5 = 60 from the slot's start.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0;
    // The total already contains padding and gaps, so this is purely spare room. Without flexible
    // children it shifts the whole line, and StartOffset adds the padding itself, hence the
    // subtraction. Otherwise it becomes units per point of flexibility: 60 spare over a total of 3
    // is 20, so a child with flexibility 2 grows by 40.
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - padding);
        else if (TotalFlexible(axis) > 0)
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    // How far the children get from minimum towards preferred. Totals of 100 and 200 in a size of
    // 150 give 0.5, so a child with 20 and 60 becomes 40. Below the minimum total it stays 0 and
    // the line overflows. Equal totals skip the division.
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)),
                                0.0f, 1.0f);
    for (RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        const float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const Vec2 delta = child->SizeDelta();
            const float own = axis == 0 ? delta.x : delta.y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child smaller
        // than its slot doesn't pull the next one closer.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Collects the children that all four passes work on, so this pass must run before the others.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // As in the horizontal group, the child list has to be fresh before axis 0 is measured, here
    // across the column.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

}  // namespace eng
