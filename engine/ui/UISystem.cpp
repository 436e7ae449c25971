/*
 * Runs the interface's share of a frame through four engine hooks: pointer events, layout,
 * graphics rebuild and draw. Components leave handles in two queues, and the layout and rebuild
 * phases swap a queue into a local vector before working through it, so entries added meanwhile
 * wait for the next run. Layout comes before the rebuild because meshes are made from the laid-out
 * rectangles. Drawing then lists cameras and root canvases afresh and gives each visible canvas to
 * a CanvasPainter.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

}  // namespace

UISystem* FindUISystem(const Engine& engine) {
    return engine.GetSystem<UISystem>();
}

UISystem::UISystem(Engine& engine, Renderer* renderer, Input* input)
    : engine_(engine),
      renderer_(renderer),
      input_(input),
      events_(std::make_unique<EventSystem>(*this)) {
    SyncScreenWithRenderer();
    engine.RegisterSystem<UISystem>(this);
    engineAlive_ = Handle<GameObject>(&engine.PersistentRoot());
    hooks_.push_back(
        engine.AddFrameHook(FramePhase::PointerEvents, [this] { ProcessPointerEvents(); }));
    hooks_.push_back(engine.AddFrameHook(FramePhase::Layout, [this] { RunLayout(); }));
    hooks_.push_back(
        engine.AddFrameHook(FramePhase::GraphicsRebuild, [this] { RunGraphicsRebuild(); }));
    hooks_.push_back(engine.AddFrameHook(FramePhase::Draw, [this] { Draw(); }));
}

UISystem::~UISystem() {
    // The hook callbacks capture this, so their connections go before anything else is taken down.
    hooks_.clear();
    for (const Handle<Camera>& camera : adoptedCameras_)
        if (Camera* c = camera.Get(); c && c->Drawer() == this) c->SetDrawer(nullptr);
    for (const Handle<Graphic>& graphic : graphicQueue_)
        if (Graphic* g = graphic.Get()) g->OnDequeued();
    // The engine may already be gone, so engine_ is touched only after the handle to its
    // persistent root proves alive. The second test leaves the registration of another system in
    // place.
    if (engineAlive_ && engine_.GetSystem<UISystem>() == this)
        engine_.RegisterSystem<UISystem>(nullptr);
}

void UISystem::SetRenderer(Renderer* renderer) {
    renderer_ = renderer;
    SyncScreenWithRenderer();
}

void UISystem::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

Rect UISystem::SafeArea() const {
    if (safeArea_) return *safeArea_;
    return {0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

void UISystem::SetSafeArea(Rect area) {
    safeArea_ = area;
}

void UISystem::QueueLayoutRebuild(RectTransform& root) {
    for (const Handle<RectTransform>& queued : layoutQueue_)
        if (queued.Get() == &root) return;
    layoutQueue_.emplace_back(&root);
}

void UISystem::QueueGraphicRebuild(Graphic& graphic) {
    // Unlike the layout queue, this one does not look for duplicates; OnDequeued tells a graphic
    // when its entry has been taken out.
    graphicQueue_.emplace_back(&graphic);
}

void UISystem::ProcessPointerEvents() {
    // Canvases and cameras get the current screen size first, so that the event system works with
    // up-to-date geometry.
    for (Canvas* canvas : RootCanvases()) canvas->UpdateScreenRect();
    AdoptCameras(Cameras());
    if (input_) events_->Process(*input_);
}

void UISystem::CheckLayoutGroups() {
    for (LayoutGroup* group : engine_.FindObjectsOfType<LayoutGroup>())
        if (group->IsActiveAndEnabled() && group->ChildrenChanged()) group->SetDirty();
}

void UISystem::RunLayout() {
    for (Canvas* canvas : RootCanvases()) canvas->UpdateScreenRect();
    // Has to come before the empty test, because marking a changed group is what can queue its
    // root.
    CheckLayoutGroups();
    if (layoutQueue_.empty()) return;
    std::vector<Handle<RectTransform>> roots;
    roots.swap(layoutQueue_);
    // Outer layouts first: their sizes are what inner ones lay out in.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        // A handle whose object is gone sorts as depth 0; the loop below skips it.
        const int da = a.Get() ? Depth(a->gameObject()) : 0;
        const int db = b.Get() ? Depth(b->gameObject()) : 0;
        return da < db;
    });
    layoutRunning_ = true;
    for (const Handle<RectTransform>& root : roots) {
        RectTransform* rect = root.Get();
        // A root that is gone or inactive is dropped here, not put back in the queue.
        if (!rect || !rect->gameObject().ActiveInHierarchy()) continue;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    layoutRunning_ = false;
}

void UISystem::RunGraphicsRebuild() {
    std::vector<Handle<Graphic>> graphics;
    graphics.swap(graphicQueue_);
    for (const Handle<Graphic>& handle : graphics) {
        Graphic* g = handle.Get();
        if (!g) continue;
        // Called before Rebuild, and for inactive graphics too, so that each graphic knows it has
        // left the queue and can be queued again.
        g->OnDequeued();
        // An inactive graphic stays dirty; enabling it queues it again.
        if (g->IsActiveAndEnabled()) g->Rebuild();
    }
}

void UISystem::ForceUpdateCanvases() {
    RunLayout();
    RunGraphicsRebuild();
}

void UISystem::SyncScreenWithRenderer() {
    if (renderer_) SetScreenSize(renderer_->OutputWidth(), renderer_->OutputHeight());
}

void UISystem::AdoptCameras(const std::vector<Camera*>& cameras) {
    // Handles to destroyed cameras are removed first. A camera that already has this system as its
    // drawer still gets the screen size but no second entry; the destructor uses the list to
    // detach the drawer.
    std::erase_if(adoptedCameras_, [](const Handle<Camera>& c) { return !c; });
    for (Camera* camera : cameras) {
        camera->SetScreenSize(screenWidth_, screenHeight_);
        if (camera->Drawer() == this) continue;
        camera->SetDrawer(this);
        adoptedCameras_.emplace_back(camera);
    }
}

void UISystem::Draw() {
    if (!renderer_) return;
    SyncScreenWithRenderer();
    const std::vector<Camera*> cameras = Cameras();
    AdoptCameras(cameras);
    // While this is set, DrawCamera skips its own layout and rebuild, which are phases of their
    // own in a frame.
    drawing_ = true;
    // Texture cameras go first, so that whatever shows their texture on the screen gets this
    // frame's picture. The request is taken only from cameras with a texture, because && stops at
    // the first test.
    for (Camera* camera : cameras)
        if (camera->TargetTexture() && camera->TakeRenderRequest()) DrawCamera(*camera);
    bool screenDrawn = false;
    for (Camera* camera : cameras) {
        if (camera->TargetTexture()) continue;
        DrawCamera(*camera);
        screenDrawn = true;
    }
    // Without a screen camera nothing else clears the screen before the overlays are painted.
    if (!screenDrawn) renderer_->Clear(Color::Black());

    std::vector<Canvas*> overlays;
    for (Canvas* canvas : RootCanvases())
        if (canvas->Mode() == RenderMode::ScreenSpaceOverlay) overlays.push_back(canvas);
    // The stable sort keeps overlays of equal sorting order in hierarchy order, the later one
    // painted on top.
    std::stable_sort(overlays.begin(), overlays.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    CanvasPainter painter(*renderer_);
    for (Canvas* canvas : overlays) painter.Paint(canvas->gameObject(), Affine{});
    drawing_ = false;
}

void UISystem::DrawCamera(Camera& camera) {
    if (!renderer_) return;
    // Outside the draw phase (Camera::Render from game code), bring meshes up to date first.
    if (!drawing_) {
        ForceUpdateCanvases();
        camera.SetScreenSize(screenWidth_, screenHeight_);
    }
    // Keeps the camera's texture as the render target until the function returns; it stays empty
    // for a camera that draws to the screen.
    std::optional<TargetScope> target;
    if (RenderTexture* texture = camera.TargetTexture())
        target.emplace(renderer_->PushTarget(texture));
    // Clearing follows the target switch so that it affects the camera's own output. With another
    // clear mode the earlier pixels stay, and this camera draws over them.
    if (camera.ClearMode() == CameraClear::SolidColor) renderer_->Clear(camera.BackgroundColor());
    const Affine worldToPixels = camera.WorldToPixels();
    CanvasPainter painter(*renderer_);
    for (Canvas* canvas : RootCanvases()) {
        if (canvas->Mode() != RenderMode::WorldSpace) continue;
        if (!camera.ShowsLayer(canvas->gameObject().Layer())) continue;
        painter.Paint(canvas->gameObject(), worldToPixels);
    }
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine_.FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    return roots;
}

std::vector<Camera*> UISystem::Cameras() const {
    std::vector<Camera*> cameras;
    for (Camera* camera : engine_.FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

// Cameras() is in drawing order, so overwriting front at each match leaves the one drawn last: of
// matches at depths 0, 1 and 5, the one at 5. The result is null when none matches.
Camera* UISystem::FrontCameraShowing(int layer) const {
    Camera* front = nullptr;
    for (Camera* camera : Cameras())
        if (!camera->TargetTexture() && camera->ShowsLayer(layer)) front = camera;
    return front;
}

std::vector<GraphicRaycaster*> UISystem::Raycasters() const {
    std::vector<GraphicRaycaster*> found;
    for (GraphicRaycaster* r : engine_.FindObjectsOfType<GraphicRaycaster>())
        if (r->IsActiveAndEnabled()) found.push_back(r);
    return found;
}

}  // namespace eng
