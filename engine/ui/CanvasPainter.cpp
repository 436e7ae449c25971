/*
 * Walks a canvas's object tree depth first, carrying a local-to-target matrix and an accumulated
 * alpha down by value, so siblings do not affect each other. At each object the group alphas are
 * folded in first, then its own graphics are drawn, then a mask's clip is pushed, and last the
 * children are visited. Drawing order is therefore simply visiting order.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawingCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The screen-aligned box around rect as toTarget maps it.
Rect TargetBox(const RectTransform& rect, const Affine& toTarget) {
    // All four corners are mapped because rotation can make any of them the extreme; a rotated
    // rectangle gets its larger enclosing box.
    const std::array<Vec3, 4> corners = rect.LocalCorners();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec3& c : corners) {
        const Vec2 p = toTarget.Apply(c.xy());
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void CanvasPainter::Paint(GameObject& root, const Affine& worldToTarget) {
    if (!root.ActiveInHierarchy()) return;
    // The groups above the canvas count as well.
    const GameObject* parent = root.Parent();
    const float alpha = parent ? CanvasGroup::AlphaAt(*parent) : 1.0f;
    const Transform* parentTransform = root.transform().Parent();
    // Stops at the parent's matrix, since Node multiplies in the root's own local matrix, just as
    // it applies the root's own groups.
    const Affine parentToTarget =
        parentTransform ? worldToTarget * parentTransform->LocalToWorld() : worldToTarget;
    Node(root, parentToTarget, alpha);
}

void CanvasPainter::Node(GameObject& object, const Affine& parentToTarget, float alpha) {
    // ActiveSelf is enough here: Paint checked the root's ancestors, and the walk never descends
    // below an inactive object.
    if (!object.ActiveSelf() || object.IsBeingDestroyed()) return;
    const Affine toTarget = parentToTarget * object.transform().LocalMatrix();

    // With 0.5 inherited, a group at 0.8 gives 0.4, or 0.8 when it ignores its parents.
    for (const CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->IsActiveAndEnabled())
            alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();

    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        DrawGraphic(*g, toTarget, alpha);
    }

    // Declared outside the loop so the clip outlives it and covers the children; the object's own
    // graphics are already drawn and escape it.
    std::optional<ClipScope> clip;
    for (const RectMask2D* m : object.GetComponents<RectMask2D>()) {
        if (!m->IsActiveAndEnabled()) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
        if (!rect) continue;
        clip.emplace(renderer_.PushClip(TargetBox(*rect, toTarget)));
        const std::optional<PixelRect> inForce = renderer_.CurrentClip();
        if (inForce && inForce->Empty()) return;  // nothing below can show
        break;
    }

    for (std::size_t i = 0; i < object.ChildCount(); ++i) Node(object.GetChild(i), toTarget, alpha);
}

void CanvasPainter::DrawGraphic(Graphic& graphic, const Affine& toTarget, float alpha) {
    if (graphic.IsVerticesDirty() || graphic.MeshIsStale()) {
        if (graphic.MeshIsStale()) graphic.SetVerticesDirty();
        graphic.Rebuild();
    }
    // Tested after the rebuild, so a fully transparent graphic still gets its mesh brought up to
    // date.
    const float a = alpha * graphic.RendererColor().a;
    if (a <= 0) return;
    const MeshBuilder& mesh = graphic.Mesh();
    if (mesh.Indices().empty()) return;
    DrawSettings settings;
    settings.texture = graphic.MainTexture();
    settings.targetTexture = graphic.MainRenderTexture();
    settings.material = graphic.GetMaterial();
    settings.uvBounds = graphic.UVBounds();
    settings.alpha = std::min(a, 1.0f);
    if (DrawingCache* cache = graphic.Cache();
        cache && cache->Draw(renderer_, mesh, graphic.MeshVersion(), toTarget, settings))
        return;
    renderer_.DrawMesh(mesh, toTarget, settings);
}

}  // namespace eng
