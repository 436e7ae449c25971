/*
 * Turns one text layout of the ten digits into the number labels of a picture. Each rebuild lets
 * the base text lay the digits out, keeps that stream in glyphs_ and has the labels assembled from
 * it. The measuring methods use the same glyphs and style as the drawing, so their answers agree
 * with what is shown.
 */
#include "game/graphics/RegionNumbers.h"

#include <limits>

#include "game/graphics/NumberLabels.h"
#include "game/graphics/OpenPicture.h"
#include "game/graphics/PictureFrame.h"

namespace nb {

LabelStyle RegionNumbers::Style() const {
    LabelStyle style;
    style.lineSpacing = LineSpacing();
    style.letterSpacing = letterSpacing;
    style.pixelsPerUnit = pixelsPerUnit;
    style.minScreenHeight = minScreenHeight;
    style.maxScreenHeight = maxScreenHeight;
    style.minSize = BestFitMinSize();
    style.maxSize = BestFitMaxSize();
    return style;
}

int RegionNumbers::CountShown(const ShapesData& picture) {
    return CountShownLabels(picture, Glyphs(), Style());
}

float RegionNumbers::DrawnHeight(const Shape& shape) {
    return DrawnLabelHeight(shape, Glyphs(), Style());
}

float RegionNumbers::RoomHeight(const Shape& shape) {
    LabelStyle style = Style();
    // A scale of 1 makes screen pixels equal rectangle units, and limits from 0 to infinity
    // neither hide nor cap a label, so only the region's room bounds the height.
    style.pixelsPerUnit = 1;
    style.minScreenHeight = 0;
    style.maxScreenHeight = std::numeric_limits<float>::infinity();
    return DrawnLabelHeight(shape, Glyphs(), style);
}

const std::vector<eng::UIVertex>& RegionNumbers::Glyphs() {
    if (glyphs_.empty()) {
        // Not rebuilt yet: lay the digits out once, as a rebuild does.
        eng::MeshBuilder scratch;
        // The qualified call skips this class's override, which would replace the digits with
        // labels.
        eng::Text::OnPopulateMesh(scratch);
        scratch.GetUIVertexStream(glyphs_);
    }
    return glyphs_;
}

void RegionNumbers::AddNumber(const Shape& shape, const std::vector<eng::UIVertex>& characterStream,
                              std::vector<eng::UIVertex>& stream) const {
    // Labels count from 1: colour index 11 gives 12, passed on as the digits 2, 1.
    AddVerticies(shape, GetDigits(shape.colorIndex + 1), characterStream, stream);
}

std::vector<int> RegionNumbers::GetDigits(int number) {
    return nb::GetDigits(number);
}

void RegionNumbers::AddVerticies(const Shape& shape, const std::vector<int>& digits,
                                 const std::vector<eng::UIVertex>& characterStream,
                                 std::vector<eng::UIVertex>& stream) const {
    const OpenPicture open = ReadOpenPicture(openPicture);
    if (open.picture == nullptr) return;
    AppendLabel(shape, digits, characterStream, stream,
                PictureFrame::Of(rectTransform(), *open.picture), Style());
}

void RegionNumbers::OnPopulateMesh(eng::MeshBuilder& vh) {
    eng::Text::OnPopulateMesh(vh);
    // Must follow the base layout and precede the label mesh, which takes its place in vh.
    vh.GetUIVertexStream(glyphs_);
    const OpenPicture open = ReadOpenPicture(openPicture);
    if (glyphs_.empty() || open.picture == nullptr) {
        vh.AddUIVertexTriangleStream(glyphs_);
        return;
    }
    BuildLabelMesh(*open.picture, glyphs_, PictureFrame::Of(rectTransform(), *open.picture),
                   Style(), vh);
}

}  // namespace nb
