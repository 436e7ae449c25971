#pragma once
// UISystem: the interface toolkit's part in an Engine.
//
// It registers the frame hooks of the toolkit and runs them:
//   pointer events    the event system reads the input's pointers and calls handlers
//   layout            screen-space canvases follow the screen, layouts whose children
//                     changed are marked, and every queued layout root is rebuilt once
//   graphics rebuild  every queued graphic that is active and enabled refills its mesh
//   draw              (with a renderer) cameras in increasing depth draw the world-space
//                     canvases they see -- first the cameras asked to render once into their
//                     render texture, then those that draw to the screen -- and the
//                     screen-space canvases are drawn on top, each canvas in hierarchy order
//                     with its rect masks as clip rectangles and its group faders' alpha.
// It draws cameras for Camera::Render as their CameraDrawer (every active camera is given
// this system as its drawer).
//
// It knows the screen: its size in pixels (the renderer's output size when there is a
// renderer; SetScreenSize otherwise, and before each draw it follows the renderer) and its
// safe area (pixels, origin bottom-left; the whole screen unless set).
//
// The system registers itself with its engine (Engine::RegisterSystem) while it lives;
// components find it with FindUISystem. One system per engine; create it before the
// interface objects wake. Delete it before the engine, or after: it keeps only handles into
// the object world and checks that the engine is still there before unregistering.
// Main-thread use only.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/render/CameraDrawer.h"

namespace eng {

class Camera;
class Canvas;
class GameObject;
class Engine;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class Input;
class RectTransform;
class Renderer;

class UISystem : public CameraDrawer {
  public:
    // renderer and input are not owned and may be null (no drawing / no pointer events).
    explicit UISystem(Engine& engine, Renderer* renderer = nullptr, Input* input = nullptr);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    Engine& engine() const { return engine_; }
    Renderer* GetRenderer() const { return renderer_; }
    void SetRenderer(Renderer* renderer);
    // Kept beside its setter: reads the setting back.
    Input* GetInput() const { return input_; }
    void SetInput(Input* input) { input_ = input; }
    EventSystem& Events() const { return *events_; }

    // --- the screen ---
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);  // at least 1 x 1
    // Pixels, origin bottom-left; the whole screen unless set.
    Rect SafeArea() const;
    void SetSafeArea(Rect area);
    void ResetSafeArea() { safeArea_.reset(); }

    // --- queues (the toolkit's components call these) ---
    // Queues a layout root for the next layout phase (once however often).
    void QueueLayoutRebuild(RectTransform& root);
    // False while the layout phase rebuilds: changes made by layouts do not queue again.
    bool AcceptsLayoutMarks() const { return !layoutRunning_; }
    // Queues a graphic for the next graphics-rebuild phase (Graphic::SetVerticesDirty).
    void QueueGraphicRebuild(Graphic& graphic);
    std::size_t QueuedLayoutCount() const { return layoutQueue_.size(); }

    // --- the phases (the hooks call them; tools and tests may call them directly) ---
    void ProcessPointerEvents();
    void RunLayout();
    void RunGraphicsRebuild();
    void Draw();
    // Layout and graphics rebuild now, as the frame would do before drawing.
    void ForceUpdateCanvases();

    // Draws camera into its output: its target texture, or the screen (CameraDrawer).
    void DrawCamera(Camera& camera) override;

    // --- what is on screen ---
    // Active, enabled root canvases in hierarchy order.
    std::vector<Canvas*> RootCanvases() const;
    // Active, enabled cameras in increasing depth (stable in hierarchy order).
    std::vector<Camera*> Cameras() const;
    // The camera drawing to the screen that is drawn last among those showing layer.
    Camera* FrontCameraShowing(int layer) const;
    // Active, enabled raycasters in hierarchy order.
    std::vector<GraphicRaycaster*> Raycasters() const;

  private:
    void AdoptCameras(const std::vector<Camera*>& cameras);
    void SyncScreenWithRenderer();
    void CheckLayoutGroups();

    Engine& engine_;
    Renderer* renderer_ = nullptr;
    Input* input_ = nullptr;
    std::unique_ptr<EventSystem> events_;
    int screenWidth_ = 600;
    int screenHeight_ = 800;
    std::optional<Rect> safeArea_;
    std::vector<Handle<RectTransform>> layoutQueue_;
    std::vector<Handle<Graphic>> graphicQueue_;
    std::vector<Handle<Camera>> adoptedCameras_;
    bool layoutRunning_ = false;
    bool drawing_ = false;
    Handle<GameObject> engineAlive_;  // the persistent root: empty once the engine is gone
    std::vector<Connection> hooks_;
};

// The interface system registered with engine (engine.GetSystem<UISystem>()), or nullptr.
UISystem* FindUISystem(const Engine& engine);

}  // namespace eng
