#pragma once
// Reading the layout sizes of an object: the values its active layout elements report,
// the highest priority deciding and, among equals, the largest value.

#include "engine/ui/LayoutInterfaces.h"

namespace eng {

class GameObject;
class RectTransform;

namespace LayoutUtility {

// axis 0: width, 1: height. Sizes are never below 0; the preferred size is at least the
// minimum, and the flexible size 0 unless an element asks for more.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

// The object has an active, enabled component of the given role.
bool HasLayoutGroup(const GameObject& object);
bool HasLayoutController(const GameObject& object);
// An active ILayoutIgnorer on the object takes it out of its parent's layout.
bool IgnoresLayout(const GameObject& object);

}  // namespace LayoutUtility

}  // namespace eng
