/*
 * Answers size and role questions about one object by asking its components afresh on each call,
 * so nothing is cached and a disabled component stops counting at once. The three size getters
 * share one selection routine and differ in the value they read.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng::LayoutUtility {

namespace {

template <class Role>
bool IsLive(const Role* role) {
    // The role interfaces do not derive from Component, so the cast goes across the object; a role
    // on something that is no component counts as not live.
    const auto* component = dynamic_cast<const Component*>(role);
    return component && component->IsActiveAndEnabled();
}

// A negative answer is skipped before its priority is recorded, so it cannot silence lower
// priorities. Elements answering 50 at priority 0, -1 at priority 1 and 80 at priority 0 give 80;
// with no answer at all the fallback stands.
float Property(const RectTransform& rect, float fallback,
               const std::function<float(const ILayoutElement&)>& read) {
    float value = fallback;
    int best = INT_MIN;
    for (const ILayoutElement* e : rect.gameObject().GetComponents<ILayoutElement>()) {
        if (!IsLive(e)) continue;
        const int priority = e->LayoutPriority();
        if (priority < best) continue;
        const float v = read(*e);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.MinWidth() : e.MinHeight();
    });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Property(rect, 0, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    });
    // Minimum and preferred size may come from different elements, so a minimum of 60 lifts a
    // preferred size of 40 to 60.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    });
}

bool HasLayoutGroup(const GameObject& object) {
    for (const ILayoutGroup* g : object.GetComponents<ILayoutGroup>())
        if (IsLive(g)) return true;
    return false;
}

bool HasLayoutController(const GameObject& object) {
    for (const ILayoutController* c : object.GetComponents<ILayoutController>())
        if (IsLive(c)) return true;
    return false;
}

bool IgnoresLayout(const GameObject& object) {
    for (const ILayoutIgnorer* i : object.GetComponents<ILayoutIgnorer>())
        if (IsLive(i) && i->IgnoreLayout()) return true;
    return false;
}

}  // namespace eng::LayoutUtility
