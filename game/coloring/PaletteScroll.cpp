// Where the palette row scrolls to.

#include "game/coloring/PaletteScroll.h"

#include <algorithm>

namespace nb {

float PaletteScrollTarget(std::int32_t placeBefore, float cellWidth, float spacing,
                          float contentWidth, float viewWidth) {
    // Five buttons before, at 92 + 14 each, give 530; content of 1082 in a view of 800 can move
    // only 282, so the result is -282.
    const float v =
        static_cast<float>(std::max<std::int32_t>(0, placeBefore)) * (cellWidth + spacing);
    const float range = std::max(0.0f, contentWidth - viewWidth);
    return -std::clamp(v, 0.0f, range);
}

}  // namespace nb
