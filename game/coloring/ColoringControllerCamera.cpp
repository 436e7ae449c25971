// The colouring screen's framing: the canvas scale, the screen areas, the drag detector and
// the camera's way back to the full view.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/TapArea.h"
#include "game/graphics/CanvasGraphic.h"

namespace nb {
namespace {

// The picture area's reference size in canvas units: its width spans the full view.
constexpr eng::Vec2 kReferenceArea{600, 800};
// The full view the camera returns to: the size the screen starts at, centred on the
// picture area.
constexpr float kFullViewSize = 6;
constexpr eng::Vec3 kFullViewPosition{0, 0, -10};
constexpr float kResetSeconds = 0.3f;
// A view this close to the full view's size counts as the full view when the screen is laid
// out again.
constexpr float kFullViewShare = 0.999f;
// The picture area keeps at least this share of the screen's height, however tall the bars.
constexpr float kMinGapShare = 0.1f;

// A zoomed-in view in terms of the picture, which a new layout keeps: the point at the
// view's centre as shares of the picture rectangle's width and height from its lower-left
// corner, and the view's orthographic size in picture heights.
struct PictureView {
    eng::Vec2 centre;
    float heights = 1;
};

// The picture rectangle in world units (the canvases are flat: no rotation).
eng::Rect WorldRect(const eng::RectTransform& picture) {
    const auto corners = picture.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// The view of orthographic size `size` centred at `centre`, shrunk and moved so that it lies
// within the full view on a screen of that aspect (width / height), as the camera control's
// bounds keep it.
eng::Vec3 ViewInBounds(eng::Vec3 centre, float& size, float aspect) {
    size = std::min(size, kFullViewSize);
    const float rangeY = kFullViewSize - size;
    const float rangeX = rangeY * aspect;
    return {std::clamp(centre.x, kFullViewPosition.x - rangeX, kFullViewPosition.x + rangeX),
            std::clamp(centre.y, kFullViewPosition.y - rangeY, kFullViewPosition.y + rangeY),
            centre.z};
}

float Distance(eng::Vec2 a, eng::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

float ColoringController::GetScale(eng::Vec2 scalerReferenceResolution) const {
    if (!mainCamera || !(scalerReferenceResolution.x > 0)) return 1;
    const float wpx = static_cast<float>(mainCamera->PixelWidth());
    const float hpx = static_cast<float>(mainCamera->PixelHeight());
    const float s = mainCamera->OrthographicSize();
    return ((2 * s) / hpx * wpx / 100) / (scalerReferenceResolution.x / 100);
}

void ColoringController::ResizeCustomCanvas() {
    if (!mainCamera) return;
    const eng::Vec2 screen{static_cast<float>(mainCamera->PixelWidth()),
                           static_cast<float>(mainCamera->PixelHeight())};
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    const float visibleHeight = 2 * mainCamera->OrthographicSize();
    // The bars in screen pixels, and the height left between them.
    const float ppu = InterfacePixelsPerUnit(screen.x);
    const float gapShare =
        std::max(kMinGapShare, (screen.y - (topBarHeight + bottomBarHeight) * ppu) / screen.y);
    const float g = std::min(GetScale(kReferenceArea), visibleHeight * gapShare / kReferenceArea.y);
    for (eng::RectTransform* canvas : {pictureArea.Get(), overlayCanvas.Get()}) {
        if (!canvas) continue;
        canvas->SetSizeDelta(screen);
        canvas->SetLocalScale({g, g, 0});
    }
    // The areas sit midway between the bars, around the full view's centre.
    const float gapCentrePixels = (bottomBarHeight - topBarHeight) / 2 * ppu;
    const float gapCentreWorld = gapCentrePixels * visibleHeight / screen.y;
    for (eng::RectTransform* area : {imageParent.Get(), overlayParent.Get()})
        if (area) area->SetAnchoredPosition({0, (gapCentreWorld + kFullViewPosition.y) / g});
}

float ColoringController::InterfacePixelsPerUnit(float screenWidth) const {
    if (mainCanvas)
        if (const auto* canvas = mainCanvas->gameObject().GetComponent<eng::Canvas>())
            return canvas->ScaleFactor();
    return screenWidth / eng::Canvas::kDefaultReferenceWidth;
}

void ColoringController::FitToScreen() {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    eng::Camera* camera = mainCamera.Get();
    if (!ui || !camera) return;
    // A framing on its way (a hint, the way back to the full view) would undo the new one.
    if (eng::Tweener* tweener = engine().GetSystem<eng::Tweener>()) {
        tweener->KillAll(camera);
        tweener->KillAll(&camera->transform());
    }
    // A zoomed-in view keeps its place and its zoom on the picture; the full view (and a
    // finished picture, which shows itself whole) fits the whole picture again.
    std::optional<PictureView> kept;
    const eng::RectTransform* picture = canvasImage ? &canvasImage->rectTransform() : nullptr;
    if (const eng::Rect was = picture ? WorldRect(*picture) : eng::Rect{};
        was.width > 0 && was.height > 0 && shapesData && !PictureFinished() &&
        camera->OrthographicSize() < kFullViewSize * kFullViewShare) {
        const eng::Vec3 at = camera->transform().WorldPosition();
        kept = PictureView{{(at.x - was.x) / was.width, (at.y - was.y) / was.height},
                           camera->OrthographicSize() / was.height};
    }
    camera->SetScreenSize(ui->ScreenWidth(), ui->ScreenHeight());
    camera->SetOrthographicSize(kFullViewSize);
    camera->transform().SetWorldPosition(kFullViewPosition);
    ResizeCustomCanvas();
    ResizeArea();
    if (kept) {
        const eng::Rect now = WorldRect(*picture);
        const eng::Vec3 at{now.x + kept->centre.x * now.width, now.y + kept->centre.y * now.height,
                           kFullViewPosition.z};
        float size = kept->heights * now.height;
        const float aspect = static_cast<float>(ui->ScreenWidth()) /
                             static_cast<float>(std::max(1, ui->ScreenHeight()));
        const eng::Vec3 view = ViewInBounds(at, size, aspect);
        camera->SetOrthographicSize(size);
        camera->transform().SetWorldPosition(view);
    }
    if (!shapesData) return;
    SetAllDirty();
    PrepareRenderCamera();
}

void ColoringController::ResizeArea() {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    if (!ui) return;
    const float wpx = static_cast<float>(ui->ScreenWidth());
    const float hpx = static_cast<float>(ui->ScreenHeight());
    if (!(wpx > 0) || !(hpx > 0)) return;
    const eng::Rect safe = ui->SafeArea();
    if (safeArea) {
        safeArea->SetAnchors({safe.x / wpx, safe.y / hpx},
                             {(safe.x + safe.width) / wpx, (safe.y + safe.height) / hpx});
        safeArea->SetOffsetMin({safeArea->OffsetMin().x, 0});
    }
    if (renderCamera && imageParent) {
        const float y = imageParent->WorldPosition().y;
        renderCamera->transform().SetWorldPosition({0, y, -10});
    }
    if (bottomSpacer && mainCanvas)
        bottomSpacer->SetSizeDelta({0, safe.y / hpx * mainCanvas->Size().y});
}

void ColoringController::ResetCameraZoom() {
    eng::Camera* camera = mainCamera.Get();
    if (!camera) return;
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    eng::Transform* t = &camera->transform();
    if (!tweener) {
        camera->SetOrthographicSize(kFullViewSize);
        t->SetWorldPosition(kFullViewPosition);
        return;
    }
    tweener->To<float>(
        camera->Watch(), camera, "orthographicSize",
        [camera] { return camera->OrthographicSize(); },
        [camera](float v) { camera->SetOrthographicSize(v); }, kFullViewSize, kResetSeconds);
    tweener->To<eng::Vec3>(
        camera->Watch(), t, "position", [t] { return t->WorldPosition(); },
        [t](eng::Vec3 v) { t->SetWorldPosition(v); }, kFullViewPosition, kResetSeconds);
}

void ColoringController::DetectDrag(const eng::Input& input) {
    // A finger on a trackpad moves the mouse, which the mouse branch below follows.
    if (input.TouchCount() == 1 && !input.GetTouch(0).fromTrackpad) {
        const eng::Touch& touch = input.GetTouch(0);
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                dragged = false;
                FirstPos = touch.position;
                break;
            case eng::TouchPhase::Moved:
                if (Distance(FirstPos, touch.position) > TapArea::kDragDistance) dragged = true;
                break;
            case eng::TouchPhase::Ended:
                if (!clickInside) dragged = false;
                break;
            case eng::TouchPhase::Cancelled:
                dragged = false;
                clickInside = false;
                break;
            case eng::TouchPhase::Stationary:
                break;
        }
    }
#if !defined(__ANDROID__) && !defined(NB_PLATFORM_IOS)
    const eng::Vec2 mouse = input.MousePosition();
    if (input.MouseButtonPressed(eng::MouseButton::Left)) FirstPos = mouse;
    if (input.MouseButtonHeld(eng::MouseButton::Left) &&
        Distance(FirstPos, mouse) > TapArea::kDragDistance)
        dragged = true;
    if (input.MouseButtonReleased(eng::MouseButton::Left) && !clickInside) dragged = false;
#endif
}

}  // namespace nb
