/*
 * Finds the hits on one canvas by walking its object tree from the canvas's object down. Raycast
 * turns the screen point into a world point and fills a prototype result with what all hits share;
 * Visit then copies that prototype for each graphic that passes its tests. The Walk carries the
 * running depth through the recursion, so results come out in visiting order, parents before
 * children.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

struct Walk {
    Vec3 world;
    std::uint32_t layerMask = 0;
    const Camera* camera = nullptr;
    RaycastResult prototype;
    std::vector<RaycastResult>* results = nullptr;
    int depth = 0;
};

// An inactive object or one being destroyed ends the walk for its whole subtree. blocks is passed
// by value, so a group changes it for its own object and descendants but not for siblings.
void Visit(const GameObject& object, Walk& walk, bool blocks) {
    if (!object.ActiveSelf() || object.IsBeingDestroyed()) return;
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->IsActiveAndEnabled())
            blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();

    for (const Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        // Counted before the tests below, so graphics that cannot be hit still take a number and
        // depth reflects the place among all active graphics visited.
        const int depth = walk.depth++;
        if (!blocks || !g->RaycastTarget()) continue;
        const int layer = object.Layer();
        // The range check comes first because shifting a 32-bit mask by a negative amount or by 32
        // or more is undefined.
        if (layer < 0 || layer >= 32 || !((walk.layerMask >> layer) & 1u)) continue;
        if (walk.camera && !walk.camera->ShowsLayer(layer)) continue;
        const RectTransform& rect = g->rectTransform();
        const auto local = RectTransformUtility::WorldToLocal(rect, walk.world.xy());
        if (!local || !rect.LocalRect().Contains(*local)) continue;
        if (!g->IsRaycastLocationValid(*local)) continue;
        RaycastResult hit = walk.prototype;
        hit.gameObject = Handle<GameObject>(const_cast<GameObject*>(&object));
        hit.depth = depth;
        walk.results->push_back(hit);
    }

    // Tested after the object's own graphics, so a mask cuts off its descendants but not a graphic
    // on the same object.
    for (const RectMask2D* m : object.GetComponents<RectMask2D>())
        if (m->IsActiveAndEnabled() && !m->ContainsWorldPoint(walk.world)) return;

    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.GetChild(i), walk, blocks);
}

}  // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    return gameObject().GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results,
                               int moduleIndex) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Walk walk;
    walk.layerMask = layerMask_;
    walk.results = &results;
    walk.prototype.screenPosition = data.position;
    walk.prototype.moduleIndex = moduleIndex;
    if (canvas->Mode() == RenderMode::ScreenSpaceOverlay) {
        walk.world = Vec3{data.position.x, data.position.y, 0};
        // EventSystem sorts by this first, so hits on overlay canvases come before those seen
        // through a camera, whatever their sorting orders.
        walk.prototype.sortLayer = 1;
        walk.prototype.sortingOrder = canvas->SortingOrder();
    } else {
        Camera* camera = canvas->EventCamera();
        if (!camera) return;
        walk.camera = camera;
        walk.world = camera->ScreenToWorldPoint(Vec3{data.position.x, data.position.y, 0});
        walk.prototype.sortLayer = 0;
        walk.prototype.sortingOrder = camera->Depth();
        walk.prototype.eventCamera = Handle<Camera>(camera);
    }
    walk.prototype.worldPosition = walk.world;
    const GameObject* parent = gameObject().Parent();
    // The walk starts at the canvas's object, so groups above it are summed up here; those on the
    // object itself are read in Visit.
    Visit(gameObject(), walk, parent ? CanvasGroup::BlocksRaycastsAt(*parent) : true);
}

}  // namespace eng
