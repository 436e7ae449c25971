// Region hit testing: which region of the selected colour a tap in picture pixels fills.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/RectMath.h"
#include "game/graphics/CanvasGraphic.h"

namespace nb {

namespace {

// Regions narrower and lower than this get the generous hit area while unfilled.
constexpr std::int32_t kSmallRegionSize = 300;
// How far (picture pixels) from its bounds a small unfilled region still takes a tap.
constexpr float kSmallRegionReach = 10.0f;

// x x size / extent in float32, truncated toward zero, clamped into 0..size.
std::int32_t ToPixel(float offset, float extent, std::int32_t size) {
    if (!(extent > 0.0f)) return 0;  // a collapsed rectangle
    const float v = offset * static_cast<float>(size) / extent;
    if (!(v > 0.0f)) return 0;
    if (v >= static_cast<float>(size)) return size;
    return static_cast<std::int32_t>(v);
}

}  // namespace

PicturePoint ColoringController::LocalToPicture(eng::Vec2 local, eng::Rect rect,
                                                std::int32_t imageWidth, std::int32_t imageHeight) {
    return {ToPixel(local.x - rect.x, rect.width, imageWidth),
            ToPixel(local.y - rect.y, rect.height, imageHeight)};
}

bool ColoringController::ScreenToPicture(eng::Vec2 screen, PicturePoint& out) const {
    if (!shapesData || !canvasImage || !mainCamera) return false;
    const auto* rect = canvasImage->gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return false;
    auto local = eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen,
                                                                               mainCamera.Get());
    if (!local) return false;
    out =
        LocalToPicture(*local, rect->LocalRect(), shapesData->imageWidth, shapesData->imageHeight);
    return true;
}

namespace {

// The pixel lies in one of the shape's triangles, whatever its colour.
bool ShapeContains(const Shape& shape, eng::Vec2 p) {
    const auto& b = shape.bounds;
    const float minX = static_cast<float>(b.minX);
    const float minY = static_cast<float>(b.minY);
    if (p.x < minX || p.x > static_cast<float>(b.maxX) || p.y < minY ||
        p.y > static_cast<float>(b.maxY))
        return false;
    const eng::Vec2 q{p.x - minX, p.y - minY};
    const auto& v = shape.vertices;
    const auto& t = shape.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        if (RectMath::TriangleContainsPoint(q, v[t[i]], v[t[i + 1]], v[t[i + 2]])) return true;
    return false;
}

// The distance from the pixel to the nearest of the shape's triangles, in picture pixels.
float DistanceToShape(const Shape& shape, eng::Vec2 p) {
    const eng::Vec2 q{p.x - static_cast<float>(shape.bounds.minX),
                      p.y - static_cast<float>(shape.bounds.minY)};
    const auto& v = shape.vertices;
    const auto& t = shape.triangles;
    float best = INFINITY;
    for (std::size_t i = 0; i + 2 < t.size() && best > 0; i += 3)
        best =
            std::min(best, RectMath::DistancePointToTriangle(q, v[t[i]], v[t[i + 1]], v[t[i + 2]]));
    return best;
}

bool IsSmall(const Shape& shape) {
    const auto& b = shape.bounds;
    return b.maxX - b.minX + 1 < kSmallRegionSize && b.maxY - b.minY + 1 < kSmallRegionSize;
}

}  // namespace

TapHit ColoringController::HitTest(std::int32_t x, std::int32_t y) const {
    TapHit hit;
    if (!shapesData) return hit;
    const eng::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
    // A tap inside an unfilled region answers for that region alone: of the selected colour
    // it fills it, of another colour it fills nothing, however near a small region lies.
    for (Shape& shape : shapesData->shapes) {
        if (shape.Colored || shape.colorIndex < 0 || !ShapeContains(shape, p)) continue;
        if (shape.colorIndex == selectedIndex)
            hit.region = &shape;
        else
            hit.otherColour = &shape;
        return hit;
    }
    // On an outline, a filled region or the background: the first small unfilled region of
    // the selected colour within reach of the tap, measured to its triangles.
    for (Shape& shape : shapesData->shapes) {
        if (shape.colorIndex != selectedIndex || shape.Colored || !IsSmall(shape)) continue;
        if (RectMath::DistancePointToRectangle(p, shape.bounds) > kSmallRegionReach) continue;
        if (DistanceToShape(shape, p) <= kSmallRegionReach) {
            hit.region = &shape;
            return hit;
        }
    }
    return hit;
}

Shape* ColoringController::GetRegionAt(std::int32_t x, std::int32_t y) const {
    return HitTest(x, y).region;
}

bool ColoringController::ScreenOverPicture(eng::Vec2 screen) const {
    if (!canvasImage || !mainCamera) return false;
    const auto* rect = canvasImage->gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return false;
    auto local = eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen,
                                                                               mainCamera.Get());
    if (!local) return false;
    const eng::Rect r = rect->LocalRect();
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y &&
           local->y <= r.y + r.height;
}

bool ColoringController::IsPixelInRegion(const Shape* region, std::int32_t pixelX,
                                         std::int32_t pixelY) const {
    if (!region || region->colorIndex != selectedIndex) return false;
    return ShapeContains(*region, {static_cast<float>(pixelX), static_cast<float>(pixelY)});
}

bool ColoringController::RegionScreenPoint(std::int32_t id, eng::Vec2& out) const {
    if (!shapesData || !canvasImage || !mainCamera) return false;
    const Shape* shape = nullptr;
    for (const Shape& s : shapesData->shapes)
        if (s.id == id) {
            shape = &s;
            break;
        }
    if (!shape || shapesData->imageWidth <= 0 || shapesData->imageHeight <= 0) return false;
    const auto* rect = canvasImage->gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return false;
    const eng::Rect r = rect->LocalRect();
    // The middle of the label's pixel, so that the way back truncates onto that pixel.
    const float px = static_cast<float>(shape->numberX) + 0.5f;
    const float py = static_cast<float>(shape->numberY) + 0.5f;
    const eng::Vec3 local{r.x + px * r.width / static_cast<float>(shapesData->imageWidth),
                          r.y + py * r.height / static_cast<float>(shapesData->imageHeight), 0};
    out = eng::RectTransformUtility::WorldToScreen(rect->TransformPoint(local), mainCamera.Get());
    return true;
}

}  // namespace nb
