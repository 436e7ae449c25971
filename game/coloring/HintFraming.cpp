#include "game/coloring/HintFraming.h"

#include <algorithm>

namespace nb {

float HintOrthographicSize(const HintRegion& region, const HintView& view) {
    const float k = view.pixelsPerUnitAtSizeOne;
    if (!(k > 0) || !(view.shorterSide > 0)) return view.maxSize;
    // No closer than the region at a third of the view, nor than its number needs.
    const float framed = region.extent * k / (view.shorterSide * kHintRegionShare);
    const float readable = region.labelHeight * k / kHintLabelPixels;
    float size = std::max(framed, readable);
    // Close enough for the number to show.
    if (region.labelHeight > 0 && view.minLabelPixels > 0)
        size = std::min(size, region.labelHeight * k / view.minLabelPixels);
    return std::clamp(size, view.minSize, view.maxSize);
}

}  // namespace nb
