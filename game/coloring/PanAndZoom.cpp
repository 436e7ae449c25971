/*
 * Moves and zooms the colouring camera from touches, the mouse, a trackpad and keys. Update turns
 * the input into two operations, OnSwipe for panning and OnPinch for zooming about a screen point.
 * LateUpdate then pulls the camera back within its limits and refreshes what depends on the zoom,
 * so the handlers themselves need not know the bounds. isTouching carries a gesture from frame to
 * frame, and cameraControlEnabled can suspend both operations until the gesture ends. Everything
 * stops once no uncoloured region is left.
 */
#include "game/coloring/PanAndZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/ScreenScale.h"
#include "game/graphics/RegionNumbers.h"

namespace nb {
namespace {

// clamp(v, lo, hi) that also answers for lo > hi (then lo or hi), as the bounds need.
float ClampLoose(float v, float lo, float hi) {
    // std::clamp is undefined when lo > hi, a case CameraInBounds reaches while the size is above
    // maxOrthographicSize. Here the test against lo wins: 0 with lo 0.5 and hi -0.5 gives 0.5.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float Length(eng::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

bool IsZero(eng::Vec2 v) {
    return v.x == 0 && v.y == 0;
}

}  // namespace

void PanAndZoom::Start() {
#if defined(__ANDROID__) || defined(NB_PLATFORM_IOS)
    canUseMouse = false;
#else
    canUseMouse = true;
#endif
    // The picture opens fully zoomed out, at the largest size CameraInBounds allows.
    if (cam) cam->SetOrthographicSize(maxOrthographicSize);
}

// A missing controller counts as finished, which keeps Update and LateUpdate idle until one is
// set.
bool PanAndZoom::PictureFinished() const {
    return !test || test->uncoloredShape <= 0;
}

void PanAndZoom::Update() {
    if (PictureFinished()) return;
    const auto* input = engine().GetSystem<eng::Input>();
    if (!input) return;
    // The mouse path while the mouse is the pointer in use; fingers on a touch screen (or
    // scripted ones) take the touch path, as on a phone.
    if (useMouse && canUseMouse && input->MouseInUse())
        UpdateWithMouse(*input);
    else
        UpdateWithTouch(*input);
    // Keys work alongside either pointer path.
    UpdateWithKeys(*input);
}

void PanAndZoom::LateUpdate() {
    if (PictureFinished()) return;
    // Bounds come before the log, so that the logged view is the corrected one.
    CameraInBounds();
    LogSettledZoom();
}

// Two fingers pinch, one finger pans, and any other number ends the gesture.
void PanAndZoom::UpdateWithTouch(const eng::Input& input) {
    const int n = input.TouchCount();
    if (n == 2) {
        const eng::Touch& a = input.GetTouch(0);
        const eng::Touch& b = input.GetTouch(1);
        if (a.phase == eng::TouchPhase::Ended || b.phase == eng::TouchPhase::Ended) return;
        // Set here too, so that when one finger lifts, the other can go on panning without a new
        // press.
        isTouching = true;
        // The earlier distance is rebuilt from each finger's movement. Fingers now at x 100 and
        // 300 that moved by -10 and +10 were at 110 and 290, so the distance went from 180 to 200.
        const float oldDistance =
            Length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float newDistance = Length(a.position - b.position);
        if (oldDistance == newDistance) return;
        OnPinch((a.position + b.position) * 0.5f, oldDistance, newDistance);
        return;
    }
    if (n == 1) {
        const eng::Touch& t = input.GetTouch(0);
        switch (t.phase) {
            case eng::TouchPhase::Began:
                // A press that begins on the interface leaves isTouching false, so dragging that
                // finger on over the picture does not pan.
                if (ignoreUI || !IsPointerOverUIObject()) {
                    touch0LastPosition = t.position;
                    isTouching = true;
                }
                break;
            case eng::TouchPhase::Moved:
                touch0LastPosition = t.position;
                if (!IsZero(t.deltaPosition) && isTouching) OnSwipe(t.deltaPosition);
                break;
            case eng::TouchPhase::Ended:
                isTouching = false;
                // Lifting the finger gives camera control back if it was suspended during the
                // gesture.
                cameraControlEnabled = true;
                break;
            case eng::TouchPhase::Stationary:
            case eng::TouchPhase::Cancelled:
                break;
        }
        return;
    }
    isTouching = false;
    cameraControlEnabled = true;
}

void PanAndZoom::UpdateWithMouse(const eng::Input& input) {
    const eng::Vec2 mouse = input.MousePosition();
    if (input.MouseButtonPressed(eng::MouseButton::Left) &&
        (ignoreUI || !IsPointerOverUIObject())) {
        // Recording the position at the press makes the first drag step start from here and not
        // from where the previous drag ended.
        touch0LastPosition = mouse;
        isTouching = true;
    }
    if (input.MouseButtonHeld(eng::MouseButton::Left) && isTouching) {
        const eng::Vec2 delta = mouse - touch0LastPosition;
        touch0LastPosition = mouse;
        if (!IsZero(delta)) OnSwipe(delta);
    }
    if (input.MouseButtonReleased(eng::MouseButton::Left) && isTouching) {
        isTouching = false;
        cameraControlEnabled = true;
    }
    const float scroll = input.MouseScrollDelta().y;
    // A scroll step is expressed as a pinch from distance 1 to mouseScrollSpeed or to its inverse,
    // so one step each way restores the size unless a limit was hit. Only the sign of the scroll
    // counts, not its amount.
    if (scroll != 0) OnPinch(mouse, 1, scroll < 0 ? 1 / mouseScrollSpeed : mouseScrollSpeed);

    // Two fingers on a trackpad (which leaves the mouse in use) pinch about the cursor.
    if (input.TouchCount() == 2) {
        const eng::Touch& a = input.GetTouch(0);
        const eng::Touch& b = input.GetTouch(1);
        if (a.phase == eng::TouchPhase::Ended || b.phase == eng::TouchPhase::Ended) return;
        const float oldDistance =
            Length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float newDistance = Length(a.position - b.position);
        // A previous distance of 0 is skipped, as it would scale the size to 0 and jump to the
        // closest zoom.
        if (oldDistance != newDistance && oldDistance > 0) OnPinch(mouse, oldDistance, newDistance);
    }
}

void PanAndZoom::UpdateWithKeys(const eng::Input& input) {
    eng::Camera* camera = Camera();
    if (!camera) return;
    const eng::Vec2 centre{static_cast<float>(camera->PixelWidth()) / 2,
                           static_cast<float>(camera->PixelHeight()) / 2};
    if (input.KeyPressed('+') || input.KeyPressed('=')) OnPinch(centre, 1, kKeyZoomFactor);
    // The distances of '+' swapped, which makes '-' its exact inverse within the size limits.
    if (input.KeyPressed('-')) OnPinch(centre, kKeyZoomFactor, 1);
    if (input.KeyPressed('0') && test) test->ResetCameraZoom();
}

// Falls back to the main camera when none is set and remembers it. CameraInBounds,
// LabelPixelsPerUnit and LogSettledZoom read cam directly and do nothing useful until it is
// filled.
eng::Camera* PanAndZoom::Camera() {
    if (!cam) {
        if (eng::Camera* main = eng::Camera::Main(engine())) cam = eng::Handle<eng::Camera>(main);
    }
    return cam.Get();
}

void PanAndZoom::OnSwipe(eng::Vec2 deltaPosition) {
    if (!controlCamera || !cameraControlEnabled || !test || !test->dragged) return;
    eng::Camera* camera = Camera();
    if (!camera) return;
    // Subtracting the world position of the screen's origin leaves only the movement, without the
    // camera's own position.
    const eng::Vec3 moved = camera->ScreenToWorldPoint({deltaPosition.x, deltaPosition.y, 0});
    const eng::Vec3 origin = camera->ScreenToWorldPoint({0, 0, 0});
    eng::Transform& t = camera->transform();
    const eng::Vec3 p = t.WorldPosition();
    // The camera moves against the finger so that the picture follows it: a swipe worth 0.5 units
    // to the right moves the camera 0.5 to the left.
    t.SetWorldPosition({p.x - (moved.x - origin.x), p.y - (moved.y - origin.y), p.z});
}

void PanAndZoom::OnPinch(eng::Vec2 center, float oldDistance, float newDistance) {
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (!controlCamera || !cameraControlEnabled || !(newDistance > 0)) return;
    eng::Camera* camera = Camera();
    if (!camera) return;
    const eng::Vec3 before = camera->ScreenToWorldPoint({center.x, center.y, 0});
    // Spreading the fingers shrinks the visible area: size 5 with distances 180 and 200 becomes
    // 4.5.
    const float size = camera->OrthographicSize() * oldDistance / newDistance;
    camera->SetOrthographicSize(std::clamp(size, kMinPinchSize, kMaxPinchSize));
    // Has to be measured after the new size is set and before the camera moves. The difference is
    // how far the point under the fingers slid. With the camera at 0 and the size halved, a point
    // at 3 now reads 1.5; moving the camera by +1.5 brings it back to 3.
    const eng::Vec3 after = camera->ScreenToWorldPoint({center.x, center.y, 0});
    eng::Transform& t = camera->transform();
    const eng::Vec3 p = t.WorldPosition();
    t.SetWorldPosition({p.x - (after.x - before.x), p.y - (after.y - before.y), p.z});
}

void PanAndZoom::CameraInBounds() {
    if (!controlCamera || !useBounds || !cam) return;
    eng::Camera& camera = *cam;
    const float s = camera.OrthographicSize();
    const float m = maxOrthographicSize;
    const float aspect =
        static_cast<float>(camera.PixelWidth()) / static_cast<float>(camera.PixelHeight());
    camera.SetOrthographicSize(std::min(m, s));
    eng::Transform& t = camera.transform();
    const eng::Vec3 p = t.WorldPosition();
    // The camera may travel as far as the visible area stays inside the fully zoomed-out one,
    // centred on the origin. With m 5, s 2 and aspect 0.5 the ranges are 1.5 across and 3 up; at s
    // equal to m both are 0 and the camera is centred.
    const float rangeX = m * aspect - s * aspect;
    const float rangeY = m - s;
    t.SetWorldPosition({ClampLoose(p.x, -rangeX, rangeX), ClampLoose(p.y, -rangeY, rangeY), p.z});

    const float size = camera.OrthographicSize();
    if (colorNumbers) {
        const float perUnit = LabelPixelsPerUnit();
        // This runs every frame, so the numbers are marked dirty only when their scale on the
        // screen has changed.
        if (colorNumbers->pixelsPerUnit != perUnit) {
            colorNumbers->pixelsPerUnit = perUnit;
            colorNumbers->SetAllDirty();
        }
    }
    if (mm && mm->maximize) {
        const bool zoomed = size < kMaximizeBelow;
        mm->maximize->SetActive(zoomed);
        const float k = zoomed ? 1.0f : 0.0f;
        mm->maximize->transform().SetLocalScale({k, k, k});
    }
}

float PanAndZoom::LabelPixelsPerUnit() const {
    if (!colorNumbers || !cam) return 0;
    return ScreenPixelsPerUnit(*cam, colorNumbers->transform());
}

bool PanAndZoom::IsPointerOverUIObject() const {
    const eng::UISystem* ui = eng::FindUISystem(engine());
    const auto* input = engine().GetSystem<eng::Input>();
    if (!ui || !input) return false;
    // Uses the first finger while touch is the pointer in use, otherwise the mouse. The layer
    // tested is the one the palette row and its buttons are put on.
    const eng::Vec2 at = input->TouchCount() > 0 && !input->MouseInUse()
                             ? input->GetTouch(0).position
                             : input->MousePosition();
    return ui->Events().IsOverLayer(at, eng::kInterfaceLayer);
}

// Writes one line when the view comes to rest. A moving frame sets unsettled_; the first still
// frame with nothing pressed logs and clears it. While a finger rests on the screen the flag stays
// set, so the line follows after it lifts.
void PanAndZoom::LogSettledZoom() {
    if (!colorNumbers || !cam) return;
    const eng::Vec3 p = cam->transform().WorldPosition();
    const eng::Vec3 view{p.x, p.y, cam->OrthographicSize()};
    const bool moved = view.x != lastView_.x || view.y != lastView_.y || view.z != lastView_.z;
    lastView_ = view;
    if (moved) {
        unsettled_ = true;
        return;
    }
    const auto* input = engine().GetSystem<eng::Input>();
    if (!unsettled_ || isTouching || (input && input->TouchCount() > 0)) return;
    unsettled_ = false;
    const ColoringController* controller = test.Get();
    const int shown = controller && controller->shapesData
                          ? colorNumbers->CountShown(*controller->shapesData)
                          : 0;
    char text[128];
    std::snprintf(text, sizeof text, "camera: size %.2f at (%.2f, %.2f), %d numbers shown",
                  static_cast<double>(view.z), static_cast<double>(view.x),
                  static_cast<double>(view.y), shown);
    eng::Log::Info(text);
}

}  // namespace nb
