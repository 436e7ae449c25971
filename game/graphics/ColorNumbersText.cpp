/*
 * Replaces the text's own digit mesh with number labels for the open picture. On a rebuild the
 * base class lays out the digits, their vertices are read out as glyph templates, and
 * BuildLabelMesh composes the labels from them. Rebuilds, single-label calls and CountShown take
 * their settings from the same Style, so they work from the same size limits.
 */
#include "game/graphics/ColorNumbersText.h"

#include "game/graphics/NumberLabels.h"
#include "game/graphics/OpenPicture.h"
#include "game/graphics/PictureFrame.h"

namespace nb {

LabelStyle ColorNumbersText::Style() const {
    LabelStyle style;
    style.lineSpacing = LineSpacing();
    style.letterSpacing = LetterSpacing;
    style.minSizeToShow = MinSizeToShow;
    style.minSize = BestFitMinSize();
    style.maxSize = BestFitMaxSize();
    return style;
}

int ColorNumbersText::CountShown(const ShapesData& picture) const {
    return CountShownLabels(picture, Style());
}

void ColorNumbersText::AddNumber(const Shape& shape,
                                 const std::vector<eng::UIVertex>& characterStream,
                                 std::vector<eng::UIVertex>& stream) const {
    // Labels count from 1: colour index 11 gives 12, whose digits arrive as 2, 1.
    AddVerticies(shape, GetDigits(shape.colorIndex + 1), characterStream, stream);
}

std::vector<int> ColorNumbersText::GetDigits(int number) {
    // The nb:: qualifier reaches the free function; without it this would call itself.
    return nb::GetDigits(number);
}

void ColorNumbersText::AddVerticies(const Shape& shape, const std::vector<int>& digits,
                                    const std::vector<eng::UIVertex>& characterStream,
                                    std::vector<eng::UIVertex>& stream) const {
    const OpenPicture open = CurrentOpenPicture();
    if (open.picture == nullptr) return;
    AppendLabel(shape, digits, characterStream, stream,
                PictureFrame::Of(rectTransform(), *open.picture), Style());
}

void ColorNumbersText::OnPopulateMesh(eng::MeshBuilder& vh) {
    eng::Text::OnPopulateMesh(vh);
    vh.GetUIVertexStream(glyphs_);
    const OpenPicture open = CurrentOpenPicture();
    if (glyphs_.empty() || open.picture == nullptr) {
        // Hands the laid-out digits back unchanged when there is nothing to build labels from.
        vh.AddUIVertexTriangleStream(glyphs_);
        return;
    }
    BuildLabelMesh(*open.picture, glyphs_, PictureFrame::Of(rectTransform(), *open.picture),
                   Style(), vh);
}

}  // namespace nb
