/*
 * Drags, wheel steps, normalized positions and the per-frame glide or spring all end in one write:
 * the content's anchored position. Before such a write the view and the content are measured in
 * the view's space and cached, and CalculateOffset tells from that cache how far a planned move
 * would pull an edge inside the view. The event handlers move the content at once and leave the
 * velocity for LateUpdate, which samples it during a drag and spends it afterwards. LateUpdate
 * also compares position and bounds with those it stored last and raises onValueChanged on a
 * difference.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance to dragging past the edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of the overshoot and approaches viewSize without reaching it. With
    // a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual game-maths smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x), which keeps the step stable at long frame times.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; it then lands
    // exactly there with zero velocity instead of swinging past.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Handle<RectTransform>(content);
    velocity_ = {};
    dragging_ = false;
    // Without previous data the next LateUpdate only records a baseline, so swapping the content
    // does not raise onValueChanged by itself.
    hasPrevData_ = false;
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return *v;
    return EnsureRectTransform(gameObject());
}

void ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
    const RectTransform& viewRect = ViewRect();
    const Rect r = viewRect.LocalRect();
    view = {{r.x, r.y}, {r.xMax(), r.yMax()}};
    const RectTransform* c = content_.Get();
    if (!c) {
        // Equal bounds make the offsets zero, so callers need no special case for absent content.
        content = view;
        return;
    }
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    bool any = false;
    for (const Vec3& corner : c->WorldCorners()) {
        // All four corners are converted because rotated or scaled content needs the box around
        // them, not just two opposite corners.
        const auto local = RectTransformUtility::WorldToLocal(viewRect, corner.xy());
        if (!local) continue;
        any = true;
        b.min = {std::min(b.min.x, local->x), std::min(b.min.y, local->y)};
        b.max = {std::max(b.max.x, local->x), std::max(b.max.y, local->y)};
    }
    if (!any) {
        content = view;
        return;
    }
    // Content smaller than the view counts as the view's size, grown away from its pivot.
    const Vec2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(view.Size(), axis) - At(b.Size(), axis);
        if (excess <= 0) continue;
        // Keeps the pivot's side in place while growing. With a view of 0..100, content at 40..100
        // and pivot 1, the excess is 40, the centre 70 - 20 = 50 and the result 0..100: the top
        // stays, the bottom moves down.
        const float centre =
            (At(b.min, axis) + At(b.max, axis)) / 2 - excess * (At(pivot, axis) - 0.5f);
        const float half = At(view.Size(), axis) / 2;
        At(b.min, axis) = centre - half;
        At(b.max, axis) = centre + half;
    }
    content = b;
}

// Returns the correction to add to a move of delta so that no gap shows; zero means the move is
// fine. It reads the cached bounds, so UpdateBounds has to run first.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Vec2 min = contentBounds_.min + delta;
    const Vec2 max = contentBounds_.max + delta;
    if (horizontal_) {
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        // Content bounds are at least as large as the view, so only one side can have a real gap.
        // With a view of 0..100, content of 0..300 and delta 20, the left edge lands at 20 and the
        // offset is -20.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vec2 current = c->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    // Measured again so that the comparison at the end of LateUpdate sees the bounds that belong
    // to the new position.
    UpdateBounds();
}

float ScrollRect::NormalizedAlong(int axis) const {
    Bounds view, content;
    ComputeBounds(view, content);
    const float contentSize = At(content.Size(), axis);
    const float viewSize = At(view.Size(), axis);
    // Nothing is hidden here, and dividing by the size difference would fail, so the answer is
    // just one end or the other.
    if (contentSize <= viewSize || std::abs(contentSize - viewSize) < 0.0001f)
        return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(content.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
    // With a view of 0..100, content of 0..300 and value 0.5, 200 units are hidden and the
    // content's lower edge goes to -100. The value is not clamped, and the axis switches are not
    // consulted.
    const float targetMin = At(viewBounds_.min, axis) - value * hidden;
    Vec2 anchored = c->AnchoredPosition();
    const float moved = At(anchored, axis) + targetMin - At(contentBounds_.min, axis);
    if (std::abs(At(anchored, axis) - moved) > 0.01f) {
        At(anchored, axis) = moved;
        c->SetAnchoredPosition(anchored);
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::StopOtherMovement() {
    Tweener* tweener = engine().GetSystem<Tweener>();
    RectTransform* c = content_.Get();
    if (!tweener || !c) return;
    for (const char* property : kContentPositionProperties) tweener->Kill(c, property);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // A finger on the view holds the content where it is: a glide, the view's own or one
    // the code started, stops under it.
    velocity_ = {};
    StopOtherMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // From where the pointer is when the drag begins: the content does not jump by the
    // drag threshold.
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), data.position, data.PressEventCamera());
    pointerStartLocal_ = local.value_or(Vec2{});
    // The tween goes before the start position is recorded, because every later drag event places
    // the content relative to that position.
    StopOtherMovement();
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerButton::Left || !IsActiveAndEnabled() || !content_)
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), data.position, data.PressEventCamera());
    if (!local) return;
    UpdateBounds();
    // Computed from the start of the drag rather than from the last event, so resistance does not
    // accumulate and the content meets the pointer again on the way back.
    Vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // The offset first puts the content back on its edge, which is all Clamped needs; Elastic then
    // gives part of the overshoot back. Pulled 100 too far right in a view of 100, it rests about
    // 35.5 past the edge.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // The wheel turned away from the user scrolls towards the top: the content goes down.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // A view that scrolls along one axis takes the stronger wheel direction, so a sideways
        // wheel still moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (data.IsScrolling()) scrolling_ = true;
    StopOtherMovement();
    Vec2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass its edge here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    hasPrevData_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = engine().clock().DeltaTime();
    Vec2 offset = CalculateOffset({});
    // With a zero time step nothing glides, but changes made elsewhere are still reported below.
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                // Wheel input this frame triples the smoothing time, so the spring pulls back more
                // gently while the user scrolls.
                const float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                At(position, axis) = SmoothDamp(At(c->AnchoredPosition(), axis),
                                                At(c->AnchoredPosition(), axis) + At(offset, axis),
                                                speed, smooth, dt);
                if (std::abs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // velocity of 1000 is about 367 after half a second and 135 after one.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::abs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia_) {
        // Needs the position stored by the previous update, so it must run before UpdatePrevData.
        // A pointer held still gives zero movement and lets the velocity fade before release;
        // frames of 0.1 seconds or longer replace it outright.
        const Vec2 moved = (c->AnchoredPosition() - prevPosition_) / dt;
        const float t = std::min(dt * 10, 1.0f);
        velocity_ = {Lerp(velocity_.x, moved.x, t), Lerp(velocity_.y, moved.y, t)};
    }
    if (!hasPrevData_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->AnchoredPosition() != prevPosition_) {
        const bool first = !hasPrevData_;
        // Stored before the callback runs, so a handler that moves the content causes another
        // notification in the next update instead of being absorbed.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(NormalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content_.Get()) prevPosition_ = c->AnchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

}  // namespace eng
