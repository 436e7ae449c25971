#pragma once
// RectTransform: the transform of an interface object, a rectangle placed relative to the
// rectangle of its parent.
//
//   anchor min / max   fractions of the parent's rectangle (0, 0 bottom-left, 1, 1 top-right)
//                      where the corners of this rectangle hang; equal anchors pin a point,
//                      different ones stretch with the parent
//   pivot              the point of this rectangle (fractions of its size) that is its origin,
//                      the point it scales and rotates about
//   anchored position  the pivot's offset from the anchor reference point (the point of the
//                      anchor box that the pivot's fractions pick)
//   size delta         the size minus the size of the anchor box
//   offset min / max   the lower-left / upper-right corner's offset from its anchor
//
// The rectangle (LocalRect) is in the object's own space, relative to the pivot; its size is
// parent size x (anchor max - anchor min) + size delta. A parent without a RectTransform
// counts as a rectangle of size zero at its origin, so there the anchored position is the
// local position.
//
// Install with GameObject::ReplaceTransform<RectTransform>(); new rectangles have anchors and
// pivot at (0.5, 0.5) and a size of 100 x 100. Local position, scale and rotation are the
// Transform's; the local position follows the anchored position (and the other way round
// when the local position is set directly). When the rectangle's size or placement in its
// own space changes, the rectangles of the children follow at once, components on the object
// that listen (graphics, layouts, fitters) are told, and the layout it belongs to is marked
// for rebuilding.
// Main-thread use only.

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

// Components that want to hear when their object's rectangle changes size or shape.
class IRectTransformListener {
  public:
    virtual ~IRectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform : public Transform {
  public:
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(GameObject& owner);

    // The anchors stay readable beside SetAnchors, which sets them.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);  // both at once (one update)
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);  // keeps the anchored position: the rectangle moves
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    Vec2 OffsetMin() const {
        return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
    }
    void SetOffsetMin(Vec2 offset);  // moves the lower-left corner only
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);  // moves the upper-right corner only

    // The rectangle in the object's own space (x, y its lower-left corner relative to the
    // pivot).
    Rect LocalRect() const { return rect_; }
    Vec2 Size() const { return {rect_.width, rect_.height}; }
    // The size of the parent's rectangle (zero without a parent rectangle).
    Vec2 ParentSize() const;
    // Corners in local / world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // Makes the size along axis (0 x, 1 y) equal size, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors the rectangle to one edge of the parent, inset from it, with that size along
    // the edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  protected:
    void OnLocalChanged() override;
    void OnParentChanged() override;

  private:
    // Recomputes the rectangle and the local position; passes size changes on.
    void Refresh();
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;
    void NotifyDimensionsChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Vec2 writtenLocal_{};   // the local x, y this class wrote last
    bool writing_ = false;  // the local position is being written from the anchors
};

// The object's RectTransform, installed first when it still has a plain transform (which
// empties handles to the old one; do it before giving the object children).
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace eng
