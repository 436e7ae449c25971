#pragma once
// The number labels of a picture: for every unfilled region with a palette colour, the
// digits of (colour index + 1) copied from a laid-out glyph stream of "0123456789" to the
// region's label position and scaled to its label size.
//
// The glyph stream holds six triangle-list vertices per character (top-left, top-right,
// bottom-right, bottom-right, bottom-left, top-left); character d is the glyph of digit d.
// A label's size is the region's numberSize clamped to the font's best-fit bounds; labels
// smaller than 10 x the camera's orthographic size are left out. The digits, with a margin
// of the line spacing on each side, fill the size x size square along its longer side and
// are centred on the label position; each digit is centred vertically.
//
// ColorNumbersText builds its mesh through this; benchmarks and tests call it directly.

#include <span>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/data/ShapesData.h"
#include "game/graphics/PictureFrame.h"

namespace nb {

// The text settings the labels use.
struct LabelStyle {
    float lineSpacing = 0;    // margin on each side of a label, in glyph units
    float letterSpacing = 0;  // extra gap between digits, in glyph units
    float minSizeToShow = 0;  // labels below 10 x this size are not drawn
    int minSize = 10;         // best-fit minimum font size: the smallest label size
    int maxSize = 40;         // best-fit maximum font size: the largest label size
};

// The decimal digits of number, least significant first: [0] for 0, [2, 1] for 12, none
// for a negative number.
std::vector<int> GetDigits(int number);

// Appends the six vertices per digit of one region's label to stream, or nothing when the
// label is too small for the zoom or a digit has no glyph in glyphs.
void AppendLabel(const Shape& shape, std::span<const int> digits,
                 const std::vector<eng::UIVertex>& glyphs, std::vector<eng::UIVertex>& stream,
                 const PictureFrame& frame, const LabelStyle& style);

// Clears stream and appends the labels of every unfilled region of picture with a palette
// colour, in shape order.
void BuildLabelStream(const ShapesData& picture, const std::vector<eng::UIVertex>& glyphs,
                      const PictureFrame& frame, const LabelStyle& style,
                      std::vector<eng::UIVertex>& stream);

// Clears vh and builds the same labels as BuildLabelStream straight into it, as compact
// vertices (every six one quad of two triangles): the rebuild path, which writes each
// label vertex once and allocates nothing once the builder has grown.
void BuildLabelMesh(const ShapesData& picture, std::span<const eng::UIVertex> glyphs,
                    const PictureFrame& frame, const LabelStyle& style, eng::MeshBuilder& vh);

// The number of labels BuildLabelStream draws for picture at this style's zoom (unfilled
// regions with a palette colour whose label size is at least 10 x minSizeToShow).
int CountShownLabels(const ShapesData& picture, const LabelStyle& style);

}  // namespace nb
