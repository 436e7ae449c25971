/*
 * Provides what the concrete layouts share: choosing the children, storing the totals per axis,
 * turning alignment into offsets and requesting rebuilds. CalculateLayoutInputHorizontal takes a
 * snapshot of the children that the subclasses then measure and place, and ChildrenChanged
 * compares that snapshot with the present state. Index 0 is horizontal and 1 vertical in every
 * per-axis array and parameter.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

void LayoutGroup::SetPadding(RectOffset padding) {
    if (padding == padding_) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == childAlignment_) return;
    childAlignment_ = alignment;
    SetDirty();
}

std::vector<GameObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<GameObject*> children;
    const GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.ActiveInHierarchy() || !dynamic_cast<RectTransform*>(&child.transform()))
            continue;
        if (LayoutUtility::IgnoresLayout(child)) continue;
        children.push_back(&child);
    }
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    lastChildren_ = LaidOutChildren();
    // The static cast relies on LaidOutChildren having kept only objects whose transform is a
    // RectTransform.
    rectChildren_.clear();
    for (GameObject* child : lastChildren_)
        rectChildren_.push_back(static_cast<RectTransform*>(&child->transform()));
}

// Compares the lists element by element, so a changed order counts as well as a changed set. The
// old pointers are only compared, not followed.
bool LayoutGroup::ChildrenChanged() const {
    return LaidOutChildren() != lastChildren_;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Reads the anchor as a cell in a 3 by 3 table numbered row by row, so it depends on the enum's
// order: value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// In a width of 300 with padding 10 left and 20 right, content of 150 leaves 120 spare; centred,
// it starts at 10 + 60 = 70. The surplus may be negative: content that is too large then starts at
// the padding when aligned left, but spills over both sides when centred.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float required =
        requiredSpace + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const Vec2 size = rectTransform().Size();
    const float available = axis == 0 ? size.x : size.y;
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    const Vec2 delta = child.SizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? delta.x : delta.y);
}

void LayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::Awake() {
    EnsureRectTransform(gameObject());
}

void LayoutGroup::OnEnable() {
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // Drops the snapshot, so no child pointers are kept while the group is off.
    lastChildren_.clear();
    rectChildren_.clear();
    // The layout above (if any) loses this group's sizes.
    if (GameObject* parent = gameObject().Parent())
        if (auto* rect = dynamic_cast<RectTransform*>(&parent->transform()))
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
    // Marked directly, because SetDirty ignores requests from a group that isn't active and
    // enabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // Inside a parent layout the parent sized this group and rebuilds it along with itself.
    if (LayoutRebuilder::FindLayoutRoot(rectTransform()) == &rectTransform()) SetDirty();
}

}  // namespace eng
