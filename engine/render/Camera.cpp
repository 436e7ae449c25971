/*
 * Chooses which cameras draw, in what order, and prepares the output each one draws into. A drawer
 * reached through Render calls back into BeginOutput to select and clear the target, and View
 * gathers the transform, size and output pixels for the projection. The pixel size comes from the
 * target texture if there is one, else from the stored screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

Camera* Camera::Main(const Engine& engine) {
    Camera* fallback = nullptr;
    for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        // A camera marked main ends the search even if it draws into a texture; only the fallback
        // has to draw to the frame.
        if (camera->main_) return camera;
        if (!fallback && !camera->TargetTexture()) fallback = camera;
    }
    return fallback;
}

std::vector<Camera*> Camera::FrameCameras(const Engine& engine) {
    std::vector<Camera*> cameras;
    for (Camera* camera : engine.FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && !camera->TargetTexture()) cameras.push_back(camera);
    // The stable sort keeps cameras of equal depth in the order the engine found them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

int Camera::PixelWidth() const {
    if (const RenderTexture* target = target_.Get()) return target->Width();
    return screenWidth_;
}

int Camera::PixelHeight() const {
    if (const RenderTexture* target = target_.Get()) return target->Height();
    return screenHeight_;
}

void Camera::SetScreenSize(int width, int height) {
    // At least one pixel, so the aspect ratio never divides by a zero height.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

OrthographicView Camera::View() const {
    OrthographicView view;
    view.position = transform().WorldPosition();
    view.rotation = transform().WorldRotation();
    view.size = size_;
    view.pixelWidth = static_cast<float>(PixelWidth());
    view.pixelHeight = static_cast<float>(PixelHeight());
    return view;
}

void Camera::Render() {
    if (!drawer_) {
        Log::Error("[Camera] Render: camera '" + gameObject().Name() +
                   "' has no drawer; the interface toolkit sets one (SetDrawer)");
        return;
    }
    // This draw fulfils a pending request, so the next draw phase need not repeat it.
    renderRequested_ = false;
    drawer_->DrawCamera(*this);
}

TargetScope Camera::BeginOutput(Renderer& renderer) {
    RenderTexture* target = TargetTexture();
    // The target is switched first, so that the output size and the clear below apply to this
    // camera's output.
    TargetScope scope = renderer.PushTarget(target);
    if (!target) SetScreenSize(renderer.OutputWidth(), renderer.OutputHeight());
    if (clear_ == CameraClear::SolidColor) renderer.Clear(background_);
    return scope;
}

}  // namespace eng
