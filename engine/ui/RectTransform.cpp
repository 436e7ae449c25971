/*
 * Keeps the anchor settings, the cached local rectangle and the Transform's local position in
 * step. Setters store their values and call Refresh, which derives the rectangle and the position;
 * a changed rectangle is then passed to listeners, layout and child rectangles, so the change runs
 * down the tree. A local position set from outside takes the opposite way, through OnLocalChanged,
 * and becomes an anchored position. The members writing_ and writtenLocal_ tell the two directions
 * apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

RectTransform::RectTransform(GameObject& owner) : Transform(owner) {
    // Only the cached values: the object still holds its old transform while this one is
    // made, so nothing is passed on yet. The local position copied over next is turned into
    // the anchored position (OnLocalChanged).
    const Rect parent = ParentRect();
    const Vec2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Recorded as if it had been written, so a copied position equal to it leaves the anchored
    // position at zero.
    writtenLocal_ = AnchorReference(parent) + anchoredPosition_;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    Refresh();
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

// Moving the corner by d takes d off the size and shifts the pivot by its share, which leaves
// OffsetMax as it was. With pivot 0.5, size delta 100 and position 0, moving x from -50 to -30
// gives size delta 80 and position 10, and the upper corner stays at 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 d = offset - OffsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    Refresh();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 d = offset - OffsetMax();
    sizeDelta_ += d;
    // The pivot moves by its own fraction of the growth, so OffsetMin does not change.
    anchoredPosition_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
    Refresh();
}

Vec2 RectTransform::ParentSize() const {
    const Rect parent = ParentRect();
    return {parent.width, parent.height};
}

std::array<Vec3, 4> RectTransform::LocalCorners() const {
    const Rect r = rect_;
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0},
            Vec3{r.xMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    std::array<Vec3, 4> corners = LocalCorners();
    const Affine toWorld = LocalToWorld();
    for (Vec3& c : corners) c = toWorld.Apply(c);
    return corners;
}

// Solves the size formula for the size delta: a parent 400 wide, anchors 0.25 to 0.75 and a wanted
// size of 150 give 150 - 200 = -50. The size still follows the parent when that is resized later.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vec2 parent = ParentSize();
    Vec2 delta = sizeDelta_;
    if (axis == 0)
        delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vec2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_, position = anchoredPosition_;
    // With both anchors on the edge, the size delta is the size itself and the position is the
    // pivot's distance from that edge. Size 100, inset 10 and pivot 0.5 give 60 from the left edge
    // and -60 from the right one. The other axis keeps its values.
    if (axis == 0) {
        min.x = max.x = anchor;
        delta.x = size;
        position.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        min.y = max.y = anchor;
        delta.y = size;
        position.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    if (min == anchorMin_ && max == anchorMax_ && delta == sizeDelta_ &&
        position == anchoredPosition_)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    anchoredPosition_ = position;
    Refresh();
}

void RectTransform::OnLocalChanged() {
    // Ignores the echo of the write in Refresh, which would otherwise recompute the anchored
    // position and add rounding errors.
    if (writing_) return;
    const Vec3 local = LocalPosition();
    // A scale or rotation change leaves the position as this class wrote it: keep the
    // anchored position exactly as it was set.
    if (local.x == writtenLocal_.x && local.y == writtenLocal_.y) return;
    // The rectangle is relative to the pivot and does not depend on the position, so a move needs
    // no Refresh.
    anchoredPosition_ = local.xy() - AnchorReference(ParentRect());
    writtenLocal_ = local.xy();
}

void RectTransform::OnParentChanged() {
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->rect_ : Rect{};
}

// Picks the pivot's fraction of the anchor box: parent x -200 and width 400, anchors 0 to 0.5 and
// pivot 0.5 give -200 + 400 * 0.25 = -100.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vec2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec2 local = AnchorReference(parent) + anchoredPosition_;
    const Vec3 current = LocalPosition();
    // Recorded even when the position is already right, so that a later scale or rotation change
    // is not taken for a move.
    writtenLocal_ = local;
    if (current.x != local.x || current.y != local.y) {
        writing_ = true;
        SetLocalPosition({local.x, local.y, current.z});
        writing_ = false;
    }
    // A pure move ends here, since the children's rectangles depend on this rectangle and not on
    // where it lies.
    if (rect == rect_) return;
    // Must be stored before the notification, because the children read it through ParentRect when
    // they refresh.
    rect_ = rect;
    NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject& object = gameObject();
    for (IRectTransformListener* listener : object.GetComponents<IRectTransformListener>()) {
        const auto* component = dynamic_cast<const Component*>(listener);
        if (component && component->IsActiveAndEnabled())
            listener->OnRectTransformDimensionsChange();
    }
    LayoutRebuilder::MarkLayoutForRebuild(*this);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(&object.GetChild(i).transform()))
            child->Refresh();
}

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) return *rect;
    return object.ReplaceTransform<RectTransform>();
}

}  // namespace eng
