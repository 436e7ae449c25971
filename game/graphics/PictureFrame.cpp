/*
 * Copies the rectangle's size and pivot and the picture's pixel size, as floats so that ToLocal's
 * divisions keep their fractions.
 */
#include "game/graphics/PictureFrame.h"

namespace nb {

PictureFrame PictureFrame::Of(const eng::RectTransform& rect, const ShapesData& picture) {
    PictureFrame f;
    const eng::Vec2 size = rect.Size();
    f.width = size.x;
    f.height = size.y;
    f.pivot = rect.Pivot();
    f.imageWidth = static_cast<float>(picture.imageWidth);
    f.imageHeight = static_cast<float>(picture.imageHeight);
    return f;
}

}  // namespace nb
