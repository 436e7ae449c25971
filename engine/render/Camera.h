#pragma once
// Camera: an orthographic camera, a component on a GameObject.
//
// It shows the world around its transform's world position (x, y; z is only kept for the
// screen points' depth) at an orthographic size (half the visible height in world units),
// into either the frame (the window, or the headless frame) or a target RenderTexture. The
// output's size in pixels is the target's size, else the screen size that the frame's owner
// sets with SetScreenSize (the app does at start and on every resize).
//
// Screen points: pixels of the output, origin bottom-left, y up (see OrthographicView).
//
// Drawing: a CameraDrawer (the interface toolkit) draws what a camera sees. Cameras that
// render to the frame are drawn every frame while active and enabled, in Depth order.
// A camera with a target texture is drawn only on request: Render() draws it at once
// through its drawer, RequestRender() asks the drawer to draw it in the next draw phase.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/CameraDrawer.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace eng {

class Engine;

// What a camera does with its output before it draws.
enum class CameraClear {
    SolidColor,  // fill with the background colour
    Nothing,     // draw over what is there (a camera stacked on another)
};

class Camera : public Component {
  public:
    Camera() = default;

    // The main camera: the first active and enabled camera marked main, else the first
    // active and enabled camera that draws to the frame; nullptr when there is none.
    static Camera* Main(const Engine& engine);
    // Kept beside its setter: reads the setting back.
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }
    // The active and enabled cameras that draw to the frame, in the order to draw them
    // (increasing Depth; equal depths in hierarchy order).
    static std::vector<Camera*> FrameCameras(const Engine& engine);

    // --- projection ---
    // Kept beside its setter: reads the setting back.
    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size; }
    // Output width / height.
    float Aspect() const { return View().Aspect(); }
    // The output's size in pixels: the target texture's, else the screen size.
    int PixelWidth() const;
    int PixelHeight() const;
    // The size of the frame a camera without target draws into.
    void SetScreenSize(int width, int height);

    // The camera's maths for its current transform, size and output.
    OrthographicView View() const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreenPoint(world); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorldPoint(screen); }
    // World to output pixels (y up), the map world-space canvases draw through.
    Affine WorldToPixels() const { return View().WorldToPixels(); }

    // --- output ---
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color colour) { background_ = colour; }
    CameraClear ClearMode() const { return clear_; }
    void SetClearMode(CameraClear mode) { clear_ = mode; }
    // Cameras drawing to the same output are drawn in increasing depth (later on top).
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // Bit i set: the camera shows objects on layer i (default: every layer).
    // Kept beside its setter: reads the setting back.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool ShowsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u;
    }
    // The render texture it draws into; none: the frame.
    RenderTexture* TargetTexture() const { return target_.Get(); }
    void SetTargetTexture(RenderTexture* target) { target_ = Handle<RenderTexture>(target); }

    // --- drawing ---
    // The drawer Render and the draw phase use (not owned; it must outlive the camera or be
    // replaced first).
    void SetDrawer(CameraDrawer* drawer) { drawer_ = drawer; }
    CameraDrawer* Drawer() const { return drawer_; }
    // Draws the camera now through its drawer, whether or not it is active (a capture camera
    // may be switched on only around the call). Without a drawer: a logged error.
    void Render();
    // Asks for one draw in the next draw phase (for a camera with a target texture).
    void RequestRender() { renderRequested_ = true; }
    bool RenderRequested() const { return renderRequested_; }
    // The drawer calls this when it draws the camera: true once per request.
    bool TakeRenderRequest() { return std::exchange(renderRequested_, false); }
    // For drawers: makes renderer draw into this camera's output (its target texture, else
    // the frame, whose size then becomes the camera's screen size) and clears it when the
    // clear mode asks; the output stays current until the scope ends.
    TargetScope BeginOutput(Renderer& renderer);

  private:
    float size_ = 5;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClear clear_ = CameraClear::SolidColor;
    int depth_ = 0;
    std::uint32_t cullingMask_ = 0xffffffffu;
    Handle<RenderTexture> target_;
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    CameraDrawer* drawer_ = nullptr;
    bool renderRequested_ = false;
    bool main_ = false;
};

}  // namespace eng
