/*
 * Derives a canvas's scale, camera and driven rectangle from its render mode. Overlay canvases
 * take both scale and rectangle from the interface system's screen size, while world-space ones
 * ask a camera for their pixel density. Nothing computed here is stored except in the rectangle,
 * so UpdateScreenRect must run again after a mode, width or screen change.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
}

void Canvas::SetReferenceWidth(float width) {
    referenceWidth_ = std::max(width, 0.0f);
}

// A 1200-pixel-wide screen with reference width 600 gives 2.
float Canvas::ScaleFactor() const {
    if (mode_ != RenderMode::ScreenSpaceOverlay || referenceWidth_ <= 0) return 1.0f;
    const UISystem* system = FindUISystem(engine());
    if (!system) return 1.0f;
    return static_cast<float>(system->ScreenWidth()) / referenceWidth_;
}

float Canvas::PixelsPerUnit() const {
    if (mode_ == RenderMode::ScreenSpaceOverlay) return ScaleFactor();
    const Camera* camera = EventCamera();
    if (!camera) return 1.0f;
    // The absolute value keeps a mirrored canvas's density positive, and a zero scale counts as 1.
    const float scale = std::abs(transform().WorldScale().x);
    return camera->View().PixelsPerUnit() * (scale > 0 ? scale : 1.0f);
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Handle<Camera>(camera);
}

Camera* Canvas::EventCamera() const {
    if (mode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = worldCamera_.Get()) return camera;
    const UISystem* system = FindUISystem(engine());
    return system ? system->FrontCameraShowing(gameObject().Layer()) : nullptr;
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() const {
    return EnsureRectTransform(gameObject());
}

void Canvas::UpdateScreenRect() {
    if (mode_ != RenderMode::ScreenSpaceOverlay) return;
    const UISystem* system = FindUISystem(engine());
    if (!system) return;
    RectTransform& rect = rectTransform();
    if (dynamic_cast<const RectTransform*>(rect.Parent())) return;  // nested: not driven
    const float w = static_cast<float>(system->ScreenWidth());
    const float h = static_cast<float>(system->ScreenHeight());
    const float scale = ScaleFactor();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({w / scale, h / scale});
    // Position is in screen pixels, not canvas units: at 1200x900 and scale 2 the size is 600x450
    // but the centre is (600, 450).
    rect.SetAnchoredPosition({w / 2, h / 2});
    if (rect.LocalScale() != Vec3{scale, scale, 1}) rect.SetLocalScale({scale, scale, 1});
    if (rect.LocalRotation() != 0) rect.SetLocalRotation(0);
}

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace eng
