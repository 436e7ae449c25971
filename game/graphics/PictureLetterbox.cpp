/*
 * Fits a box of given proportions into an area and turns it into anchors, so that layout keeps the
 * box centred as the parent resizes.
 */
#include "game/graphics/PictureLetterbox.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace nb {

eng::Vec2 FitInside(eng::Vec2 area, float aspect) {
    if (aspect <= 0 || area.x <= 0 || area.y <= 0) return area;
    const float areaAspect = area.x / area.y;
    if (std::abs(aspect / areaAspect - 1) <= 0.02f) return area;
    if (aspect > areaAspect) return {area.x, area.x / aspect};
    return {area.y * aspect, area.y};
}

void FitToAspect(eng::RectTransform& rect, float aspect) {
    const eng::Vec2 low = rect.OffsetMin();
    const eng::Vec2 high = rect.OffsetMax();
    const eng::Vec2 parent = rect.ParentSize();
    // The inset area: the parent less the offsets on each side.
    const eng::Vec2 area{parent.x - low.x + high.x, parent.y - low.y + high.y};
    eng::Vec2 share{1, 1};
    if (parent.x > 0 && parent.y > 0 && area.x > 0 && area.y > 0) {
        const eng::Vec2 box = FitInside(area, aspect);
        // The fixed offsets take parent - area off the rectangle again, so the share adds it back.
        // With a parent of 112 x 112, insets of 6 and aspect 2, the box is 100 x 50: the shares
        // are 112 / 112 and 62 / 112, and 62 - 12 leaves the height of 50.
        share = {(box.x + parent.x - area.x) / parent.x, (box.y + parent.y - area.y) / parent.y};
    }
    // The offsets do not depend on the anchors: they stay as they are.
    rect.SetAnchors({0.5f - share.x / 2, 0.5f - share.y / 2},
                    {0.5f + share.x / 2, 0.5f + share.y / 2});
}

float AspectOf(const eng::Texture* texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return 0;
    return static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
}

}  // namespace nb
