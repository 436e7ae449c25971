/*
 * Lays out a tree in four recursive walks: input and then control for the x axis, then the same
 * for y, so that height inputs can build on widths already set. Each walk looks up the live roles
 * anew at every object it enters and turns back at an inactive object. Marking does none of this
 * work: it climbs to the root whose rebuild covers the rectangle and hands that root to the
 * interface system.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng::LayoutRebuilder {

namespace {

template <class Role>
std::vector<Role*> LiveRoles(const GameObject& object) {
    std::vector<Role*> live;
    for (Role* role : object.GetComponents<Role>()) {
        const auto* component = dynamic_cast<const Component*>(role);
        if (component && component->IsActiveAndEnabled()) live.push_back(role);
    }
    return live;
}

RectTransform* RectOf(GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

void CalculateInput(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.ActiveInHierarchy()) return;
    const std::vector<ILayoutElement*> elements = LiveRoles<ILayoutElement>(object);
    // A live group that reports no sizes of its own still lets the walk through, because it
    // arranges children whose input is needed.
    if (elements.empty() && !LayoutUtility::HasLayoutGroup(object)) return;
    // Children go first, so an element that derives its size from them reads values already
    // computed for this axis.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (RectTransform* child = RectOf(object.GetChild(i))) CalculateInput(*child, axis);
    for (ILayoutElement* e : elements) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.ActiveInHierarchy()) return;
    const std::vector<ILayoutController*> controllers = LiveRoles<ILayoutController>(object);
    if (controllers.empty()) return;
    auto run = [axis](ILayoutController* c) {
        if (axis == 0)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // The object settles its own size before its groups divide that size among the children.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    // A child's controllers run last because they start from the size the parent has just given
    // it.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (RectTransform* child = RectOf(object.GetChild(i))) Control(*child, axis);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    CalculateInput(rect, 0);
    Control(rect, 0);
    CalculateInput(rect, 1);
    Control(rect, 1);
}

RectTransform* FindLayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb ends at the first parent without a live group: with groups A and B above rect, a
    // plain object between them makes B the root.
    while (GameObject* parent = root->gameObject().Parent()) {
        RectTransform* parentRect = RectOf(*parent);
        if (!parentRect || !LayoutUtility::HasLayoutGroup(*parent)) break;
        root = parentRect;
    }
    if (root == &rect && !LayoutUtility::HasLayoutController(rect.gameObject())) return nullptr;
    return root;
}

void MarkLayoutForRebuild(RectTransform& rect) {
    UISystem* system = FindUISystem(rect.gameObject().engine());
    if (!system || !system->AcceptsLayoutMarks()) return;
    RectTransform* root = FindLayoutRoot(rect);
    if (root && root->gameObject().ActiveInHierarchy()) system->QueueLayoutRebuild(*root);
}

}  // namespace eng::LayoutRebuilder
