#pragma once
// ScrollRect: a scroll view that moves its content rectangle inside a viewport.
//
// The content is dragged by a pointer (any drag over the view or its children that no child
// takes itself) and scrolled by the mouse wheel, horizontally and / or vertically. Movement
// past the content's edges is
//   Unrestricted  allowed;
//   Elastic       allowed while dragging, with growing resistance, and sprung back when
//                 released (elasticity = the spring's smoothing time in seconds);
//   Clamped       never allowed.
// With inertia the content keeps the velocity of the drag when released and slows down by
// the deceleration rate (the share of velocity left after one second); below 1 unit per
// second it stops. StopMovement stops it at once. Content smaller than the viewport does not
// scroll; it rests at the side its pivot picks.
//
// The normalized position is 0..1 per axis (0 = left / bottom edge of the content in view,
// 1 = right / top). onValueChanged runs with it in the late update of every frame in which
// the content's position or the sizes of content or viewport changed.
//
// The viewport defaults to the scroll view's own rectangle; clipping is a RectMask2D on the
// viewport. Movement runs in LateUpdate, after tweens: a tween of the content's anchored
// position is kept within bounds while the movement type is Clamped. Code that glides the
// content names the tween's property as kContentPositionProperties does: a press on the view,
// a drag or the wheel kills such a tween, as it stops the view's own inertia.
// Main-thread use only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    // The tween properties of the content's anchored position that the pointer stops.
    static constexpr const char* kContentPositionProperties[] = {
        "anchoredPosition", "anchoredPosition.x", "anchoredPosition.y"};

    UIEvent<Vec2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The viewport rectangle (its own rectangle when none is set).
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }
    RectTransform& ViewRect() const;

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    // Kept beside its setter: reads the setting back.
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Content units per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // Units per second, in the content's anchored position.
    Vec2 Velocity() const { return velocity_; }
    // Kept beside its getter: the one way to change what the engine reads there.
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    // Kept beside its getter and the vertical pair: horizontal views scroll the same way.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    // The viewport's and the content's bounds in the viewport's space, the content's grown
    // to the viewport's size where it is smaller.
    void ComputeBounds(Bounds& view, Bounds& content) const;
    void UpdateBounds() { ComputeBounds(viewBounds_, contentBounds_); }
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void UpdatePrevData();
    // Kills the tweens of the content's anchored position.
    void StopOtherMovement();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 30.0f;

    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Bounds viewBounds_;
    Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vec2 prevPosition_;
    bool hasPrevData_ = false;
};

}  // namespace eng
