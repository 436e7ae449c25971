// The answer to a tap inside an unfilled region of another colour: that region's number
// swells and settles once, so the player sees which number the region wants; no sound.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coloring/ColoringController.h"

namespace nb {
namespace {

// One pulse lasts 0.12 + 0.25 = 0.37 seconds and peaks at 1.6 times the number's size.
constexpr float kPulseScale = 1.6f;
constexpr float kGrowSeconds = 0.12f;
constexpr float kSettleSeconds = 0.25f;
// The pulsing number's size bounds, picture pixels (the labels' own best-fit bounds).
constexpr std::int32_t kMinLabel = 10;
constexpr std::int32_t kMaxLabel = 60;

}  // namespace

// Reuses one label for whichever region was tapped. Colour indices count from 0 while the player
// sees numbers from 1, hence the + 1 in the log and on the label.
void ColoringController::PulseWrongTap(const Shape& region) {
    eng::Log::Info("Test: region " + std::to_string(region.id) + " takes colour " +
                   std::to_string(region.colorIndex + 1) + ", not " +
                   std::to_string(selectedIndex + 1));
    if (!wrongTapLabel || !overlayPicture || !shapesData || shapesData->imageWidth <= 0 ||
        shapesData->imageHeight <= 0)
        return;
    const eng::Vec2 area = overlayPicture->Size();
    const float perPixel = area.x / static_cast<float>(shapesData->imageWidth);
    // The clamp works in picture pixels, before scaling to the overlay. With an overlay 1000 wide
    // over a 2000 pixel image perPixel is 0.5, so a numberSize of 80 is cut to 60 and becomes 30.
    const float labelSize =
        static_cast<float>(std::clamp(region.numberSize, kMinLabel, kMaxLabel)) * perPixel;

    eng::Text& label = *wrongTapLabel;
    eng::RectTransform& rect = label.rectTransform();
    label.SetText(std::to_string(region.colorIndex + 1));
    label.SetFontSize(std::max(1, static_cast<int>(std::lround(labelSize))));
    rect.SetSizeDelta({labelSize * 3, labelSize * 1.5f});
    // The position is an offset from the overlay's middle: numberX 500 of 2000 gives 0.25 - 0.5 =
    // -0.25, which is -250 on an overlay 1000 wide.
    rect.SetAnchoredPosition(
        {(static_cast<float>(region.numberX) / static_cast<float>(shapesData->imageWidth) - 0.5f) *
             area.x,
         (static_cast<float>(region.numberY) / static_cast<float>(shapesData->imageHeight) - 0.5f) *
             area.y});
    eng::GameObject& object = label.gameObject();
    object.SetActive(true);

    eng::Transform* t = &rect;
    // Without a tweener nothing would hide the label later, so it is hidden again at once.
    eng::Tweener* tweener = engine().GetSystem<eng::Tweener>();
    if (!tweener) {
        object.SetActive(false);
        return;
    }
    const auto get = [t] { return t->LocalScale(); };
    const auto set = [t](eng::Vec3 v) { t->SetLocalScale(v); };
    // A tap during an earlier pulse would otherwise start from a half-swollen number.
    t->SetLocalScale({1, 1, 1});
    tweener
        ->To<eng::Vec3>(object.Watch(), t, "localScale", get, set, {kPulseScale, kPulseScale, 1},
                        kGrowSeconds)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([tweener, t, get, set, o = &object, w = object.Watch()] {
            // The settling tween starts from the growing one's completion, because both drive the
            // same property and cannot run side by side.
            tweener->To<eng::Vec3>(w, t, "localScale", get, set, {1, 1, 1}, kSettleSeconds)
                .SetEase(eng::Ease::InOutQuad)
                .OnComplete([o, w] {
                    // The watch is tested first because o is a plain pointer that does not keep
                    // the object alive.
                    if (!w.Expired()) o->SetActive(false);
                });
        });
}

}  // namespace nb
