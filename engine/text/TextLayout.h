#pragma once
// Text layout: turns a UTF-8 string into glyph quads inside a rectangle.
//
// Lines break at '\n' and, with wrapping, between words (a word wider than the rectangle
// breaks between characters). Each line is placed by its measured width (pen advances plus
// kerning), so centred digits of a proportional font sit truly centred. Line pitch is the
// font's line height times lineSpacing; the block of lines is aligned in the rectangle by
// the anchor's vertical part, from the first line's ascender to the last line's descender.
// With VerticalOverflow::Truncate, lines that do not fit the rectangle's height are left
// out (all of them when not even the first fits).
//
// Best fit: the largest size in bestFitMinSize..bestFitMaxSize (or fontSize when bestFit is
// off) at which every line fits the rectangle (wrapping as set, no word wider than it, the
// whole block within its height); the minimum when none fits.
//
// Output, appended to a mesh builder: one quad per character with ink (spaces and control
// characters add none), four vertices top-left, top-right, bottom-right, bottom-left and
// the triangles (0, 1, 2), (2, 3, 0), so that the builder's triangle list reads the six
// vertices top-left, top-right, bottom-right, bottom-right, bottom-left, top-left. Positions
// in the rectangle's units (y up, z 0), colour the settings' colour, uv0 into the atlas of
// the size used. Draw the mesh with that atlas's texture (TextLayoutResult::texture).
// Main-thread use only (it may rasterise glyphs into the atlas).

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

namespace eng {

class Font;
class GlyphAtlas;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    Font* font = nullptr;  // none: nothing is laid out
    int fontSize = 14;     // in rectangle units
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    float lineSpacing = 1.0f;  // times the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    // Screen pixels per rectangle unit (a canvas's scale): glyphs are rasterised at
    // round(size x pixelsPerUnit) pixels and scaled back, so scaled text stays crisp.
    float pixelsPerUnit = 1.0f;
};

struct TextLayoutResult {
    int fontSize = 0;                  // the size used (after best fit)
    int quadCount = 0;                 // quads appended
    int lineCount = 0;                 // lines laid out (after truncation)
    Vec2 extent;                       // width of the widest line, height of the block
    bool fits = true;                  // everything fitted the rectangle
    const Texture* texture = nullptr;  // the atlas to draw with (none without a font)
    const GlyphAtlas* atlas = nullptr;
    std::uint32_t atlasGeneration = 0;  // rebuild when atlas->Generation() differs
};

// Lays text out in rect and appends its quads to mesh.
TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings, Rect rect,
                            MeshBuilder& mesh);

// The size the text needs at settings' fontSize (best fit ignored): the widest line and the
// block height, wrapped to wrapWidth when it is above 0 and wrapping is on.
Vec2 PreferredTextSize(std::string_view utf8, const TextSettings& settings, float wrapWidth = 0.0f);

}  // namespace eng
