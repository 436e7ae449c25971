/*
 * Turns layout sizes into the object's own rectangle size. Changed settings, enabling and
 * dimension changes only mark the rectangle for a layout rebuild; the size is written later, when
 * the layout calls reach Fit for each axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == horizontal_) return;
    horizontal_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == vertical_) return;
    vertical_ = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    // An unconstrained axis keeps whatever size it already has.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = EnsureRectTransform(gameObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(EnsureRectTransform(gameObject()));
}

void ContentSizeFitter::Awake() {
    EnsureRectTransform(gameObject());
}

void ContentSizeFitter::OnDisable() {
    // Marks directly because SetDirty does nothing for a component that is not active and enabled.
    LayoutRebuilder::MarkLayoutForRebuild(EnsureRectTransform(gameObject()));
}

}  // namespace eng
