#pragma once
// The number labels of a picture: for every unfilled region with a palette colour, the
// digits of (colour index + 1) copied from a laid-out glyph stream of "0123456789" to the
// region's label position and scaled to its label size.
//
// The glyph stream holds six triangle-list vertices per character (top-left, top-right,
// bottom-right, bottom-right, bottom-left, top-left); character d is the glyph of digit d.
// A region's numberSize, in the rectangle's units, is kLabelSquarePerRadius times the radius
// of the circle inscribed in the region; a region whose numberSize is at least the smallest
// best-fit size has its label position on that circle's centre, and every label position
// has a numberSize x numberSize square around it inside the region. A label's digits, with a
// margin of the line spacing on each side, are centred on the label position; each digit is
// centred vertically.
//
// Once the view is known (pixelsPerUnit > 0), sizes are chosen on the screen: a label takes
// the room its region has (the box of its digits fills the inscribed circle where it sits on
// the centre, else the square), but its digits are never drawn taller than maxScreenHeight
// pixels, and a label whose digits would be shorter than minScreenHeight pixels is left out,
// so labels of small regions appear as the player zooms in. Before that, every label fills a
// square of its numberSize clamped to the font's best-fit bounds.
//
// RegionNumbers builds its mesh through this; benchmarks and tests call it directly.

#include <span>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/graphics/PictureFrame.h"
#include "picture/ShapesData.h"

namespace nb {

// numberSize over the radius of the region's inscribed circle (the picture compiler's rule).
inline constexpr float kLabelSquarePerRadius = 1.2f;

// The text settings the labels use.
struct LabelStyle {
    float lineSpacing = 0;    // margin on each side of a label, in glyph units
    float letterSpacing = 0;  // extra gap between digits, in glyph units
    // Screen pixels per rectangle unit at the current view; 0 while the view is not known.
    float pixelsPerUnit = 0;
    float minScreenHeight = 9;   // digits drawn shorter than this many pixels: no label
    float maxScreenHeight = 40;  // digits are never drawn taller than this many pixels
    int minSize = 10;            // best-fit minimum font size: the smallest size without a view
    int maxSize = 40;            // best-fit maximum font size: the largest size without a view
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

// The number of labels BuildLabelStream draws for picture with these glyphs and this style.
int CountShownLabels(const ShapesData& picture, std::span<const eng::UIVertex> glyphs,
                     const LabelStyle& style);

// The height in screen pixels that the digits of shape's label are drawn at (0 when it is
// not drawn); at pixelsPerUnit 0, in rectangle units.
float DrawnLabelHeight(const Shape& shape, std::span<const eng::UIVertex> glyphs,
                       const LabelStyle& style);

}  // namespace nb
