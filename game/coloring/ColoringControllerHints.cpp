// Help with the selected colour: the hint frames the next region of it, automatic colouring
// fills that region as a tap would.

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/HintFraming.h"
#include "game/coloring/PanAndZoom.h"
#include "game/coloring/ScreenScale.h"
#include "game/graphics/PictureFrame.h"
#include "game/graphics/RegionNumbers.h"

namespace nb {
namespace {

constexpr float kHintSeconds = 0.3f;
constexpr float kFullView = 6;  // the farthest the hint frames from

}  // namespace

// Regions are searched in the order of shapesData, so repeated hints frame the same region until
// FillRegion marks it Colored, and the next call moves on. The pointer leads into shapesData's own
// list and must not outlive it.
Shape* ColoringController::NextRegionOfSelectedColor() const {
    // A finished picture has none, whatever its replay shows.
    if (!shapesData || PictureFinished()) return nullptr;
    for (Shape& shape : shapesData->shapes)
        if (shape.colorIndex == selectedIndex && !shape.Colored) return &shape;
    return nullptr;
}

// Gathers the region's size in label rectangle units and the view's size in screen pixels, and
// leaves the choice of zoom to HintOrthographicSize. When the camera, the labels or a usable
// picture width is missing, the answer is kFullView.
float ColoringController::HintSizeFor(const Shape& region) {
    eng::Camera* camera = mainCamera.Get();
    if (!camera || !numbersText || !shapesData || !(shapesData->imageWidth > 0)) return kFullView;
    const eng::UISystem* ui = eng::FindUISystem(engine());
    const float sw =
        ui ? static_cast<float>(ui->ScreenWidth()) : static_cast<float>(camera->PixelWidth());
    const float sh =
        ui ? static_cast<float>(ui->ScreenHeight()) : static_cast<float>(camera->PixelHeight());
    RegionNumbers& labels = *numbersText;
    const PictureFrame frame = PictureFrame::Of(labels.rectTransform(), *shapesData);
    const float unitsPerPixel = frame.width / frame.imageWidth;
    HintRegion r;
    // Bounds include both end pixels, hence the + 1: x from 10 to 19 and y from 5 to 8 make 10 by
    // 4 pixels, and at 0.5 units per pixel the extent is 5 units.
    r.extent = static_cast<float>(std::max(region.bounds.maxX - region.bounds.minX + 1,
                                           region.bounds.maxY - region.bounds.minY + 1)) *
               unitsPerPixel;
    r.labelHeight = labels.RoomHeight(region);
    HintView v;
    // Multiplying by the current orthographic size takes the present zoom out of the scale: 50
    // pixels per unit at size 4 becomes 200 at size 1, so a hint gives the same result from any
    // zoom.
    v.pixelsPerUnitAtSizeOne =
        ScreenPixelsPerUnit(*camera, labels.transform()) * camera->OrthographicSize();
    v.shorterSide = std::min(sw, sh);
    v.minLabelPixels = labels.minScreenHeight;
    v.minSize = PanAndZoom::kMinPinchSize;
    v.maxSize = kFullView;
    return HintOrthographicSize(r, v);
}

void ColoringController::FindColorWithCamera() {
    if (selectedIndex < 0) {
        eng::Log::Error("No Selected Index ");
        return;
    }
    const Shape* region = NextRegionOfSelectedColor();
    eng::Camera* camera = mainCamera.Get();
    if (!region || !camera) return;

    const float size = HintSizeFor(*region);

    // The aim: the region's number, through the marker inside the picture's content.
    eng::Vec3 aim = camera->transform().WorldPosition();
    // Without the marker or its parent the aim stays at the camera's own position, and the hint
    // only zooms.
    if (contentParent && target && shapesData->imageWidth > 0 && shapesData->imageHeight > 0) {
        const eng::Vec2 content = contentParent->Size();
        const eng::Vec2 pivot = contentParent->Pivot();
        const float iw = static_cast<float>(shapesData->imageWidth);
        const float ih = static_cast<float>(shapesData->imageHeight);
        // The number's place is taken as a share of the picture, scaled to the content and shifted
        // by the pivot: numberX 250 in a picture 1000 wide, with content 800 wide and pivot 0.5,
        // gives 200 - 400 = -200.
        target->SetAnchoredPosition(
            {static_cast<float>(region->numberX) / iw * content.x - pivot.x * content.x,
             static_cast<float>(region->numberY) / ih * content.y - pivot.y * content.y});
        const eng::Vec3 world = target->WorldPosition();
        aim = {world.x, world.y, -10};
    }

    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    eng::Transform* t = &camera->transform();
    if (!tweener) {
        camera->SetOrthographicSize(size);
        t->SetWorldPosition(aim);
        return;
    }
    // Size and position run over the same kHintSeconds, so that zoom and pan arrive together.
    tweener->To<float>(
        camera->Watch(), camera, "orthographicSize",
        [camera] { return camera->OrthographicSize(); },
        [camera](float v) { camera->SetOrthographicSize(v); }, size, kHintSeconds);
    tweener->To<eng::Vec3>(
        camera->Watch(), t, "position", [t] { return t->WorldPosition(); },
        [t](eng::Vec3 v) { t->SetWorldPosition(v); }, aim, kHintSeconds);
}

// Going through FillRegion keeps the counts, the record and the finishing steps the same as for
// other fills; the false only mutes the finishing sounds.
void ColoringController::AutoColoring() {
    Shape* region = NextRegionOfSelectedColor();
    if (!region) return;
    eng::Log::Info("Test: automatic colouring fills region " + std::to_string(region->id));
    FillRegion(*region, false);
}

}  // namespace nb
