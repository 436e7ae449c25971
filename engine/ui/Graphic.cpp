/*
 * Keeps a graphic's mesh in step with its colour, tint and rectangle while rebuilding it at most
 * once per queue pass. Setters and component callbacks lead to SetVerticesDirty, which puts the
 * graphic on the interface system's queue; Rebuild later refills the mesh through OnPopulateMesh
 * and then applies the tint. Changes of size or parent also mark the layout through
 * LayoutRebuilder.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawingCache.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UISystem.h"

namespace eng {

void Graphic::SetColor(Color colour) {
    if (colour == color_) return;
    color_ = colour;
    SetVerticesDirty();
}

void Graphic::SetMaterial(Material* material) {
    if (material == material_.Get()) return;
    material_ = Handle<Material>(material);
    SetMaterialDirty();
}

void Graphic::SetRendererColor(Color multiplier) {
    const bool tintChanged = multiplier.r != rendererColor_.r || multiplier.g != rendererColor_.g ||
                             multiplier.b != rendererColor_.b;
    // Stored even when only the alpha changed, which needs no rebuild: going from (1, 1, 1, 1) to
    // (1, 1, 1, 0) hides the graphic with the mesh untouched.
    rendererColor_ = multiplier;
    if (tintChanged) SetVerticesDirty();
}

Canvas* Graphic::GetCanvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::SetVerticesDirty() {
    // The flag is set even on an inactive graphic, which is not queued; OnEnable calls this again
    // and queues it then. queued_ keeps it from entering the queue twice and stays false when
    // there is no interface system, so a later call tries again.
    verticesDirty_ = true;
    if (queued_ || !IsActiveAndEnabled()) return;
    if (UISystem* system = FindUISystem(engine())) {
        system->QueueGraphicRebuild(*this);
        queued_ = true;
    }
}

void Graphic::SetMaterialDirty() {
    // Materials are read when drawing; nothing is cached that would need a refresh.
}

void Graphic::SetLayoutDirty() {
    if (!IsActiveAndEnabled()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// Defined here, where DrawingCache is a complete type. The header only declares it, and the
// unique_ptr member needs the full type to delete it.
Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetDrawingCached(bool cached) {
    // Asking for caching again keeps the existing picture; turning it off destroys it, so pointers
    // obtained from Cache() must not be held across that call.
    if (cached && !cache_) cache_ = std::make_unique<DrawingCache>();
    if (!cached) cache_.reset();
}

void Graphic::Rebuild() {
    if (!verticesDirty_) return;
    // Cleared before the mesh is filled, so a SetVerticesDirty made inside OnPopulateMesh leaves
    // the graphic dirty instead of being lost.
    verticesDirty_ = false;
    ++meshVersion_;
    OnPopulateMesh(mesh_);
    const Color tint = rendererColor_;
    if (tint.r == 1 && tint.g == 1 && tint.b == 1) return;
    // Tint every vertex's colour in place; positions, UVs and indices stay as they are.
    const float r = std::clamp(tint.r, 0.0f, 1.0f), g = std::clamp(tint.g, 0.0f, 1.0f);
    const float b = std::clamp(tint.b, 0.0f, 1.0f);
    for (MeshVertex& v : mesh_.EditVertices()) {
        v.color.r = static_cast<std::uint8_t>(v.color.r * r);
        v.color.g = static_cast<std::uint8_t>(v.color.g * g);
        v.color.b = static_cast<std::uint8_t>(v.color.b * b);
    }
}

bool Graphic::IsRaycastLocationValid(Vec2) const {
    return true;
}

void Graphic::OnPopulateMesh(MeshBuilder& vh) {
    vh.Clear();
    AddQuad(vh, rectTransform().LocalRect(), Color32::From(color_));
}

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // The layout it took part in loses an element.
    if (GameObject* parent = gameObject().Parent())
        if (auto* rect = dynamic_cast<RectTransform*>(&parent->transform());
            rect && parent->ActiveInHierarchy())
            LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnTransformParentChanged() {
    SetAllDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void AddQuad(MeshBuilder& vh, Rect rect, Color32 colour, Rect uv) {
    // Indices start at the vertices already present, so several quads can share one mesh. With
    // four vertices there, the triangles are 4-5-6 and 6-7-4.
    const int base = vh.currentVertCount();
    vh.AddVert({rect.x, rect.y, 0}, colour, {uv.x, uv.y});
    vh.AddVert({rect.x, rect.yMax(), 0}, colour, {uv.x, uv.yMax()});
    vh.AddVert({rect.xMax(), rect.yMax(), 0}, colour, {uv.xMax(), uv.yMax()});
    vh.AddVert({rect.xMax(), rect.y, 0}, colour, {uv.xMax(), uv.y});
    vh.AddTriangle(base, base + 1, base + 2);
    vh.AddTriangle(base + 2, base + 3, base);
}

}  // namespace eng
