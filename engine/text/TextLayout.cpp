/*
 * Turns UTF-8 text into textured quads inside a rectangle. LayoutText decodes the text, picks a
 * font size, lets Arrange break and measure the lines, and then emits the vertices. Glyphs are
 * rasterised before the atlas generation and UVs are read, since packing can change both.
 * PreferredTextSize uses the same Measurer without drawing, so for equal size and wrap width both
 * break lines alike. Measuring happens in pixels at the final font size; pixelsPerUnit converts on
 * the way in and out.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr float kEpsilon = 0.01f;  // pixels of slack in fit tests (float sums of advances)

bool IsBreakingSpace(char32_t c) {
    // 0xA0, the no-break space, is not listed: it draws nothing but must not end a line.
    return c == U' ' || c == U'\t' || c == 0x3000;
}
// Characters that never get a quad.
bool HasNoInk(char32_t c) {
    return c < 0x20 || c == 0x7F || IsBreakingSpace(c) || c == 0xA0;
}

// One laid-out line: code points [begin, end) of the text, trailing spaces excluded.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // pixels
};

struct Block {
    std::vector<Line> lines;
    float widest = 0;
    bool brokeWord = false;  // a word wider than the limit was split between characters
};

// Measures and breaks text at one pixel size.
class Measurer {
  public:
    Measurer(Font& font, int px) : font_(font), px_(px) {}

    float Advance(const std::u32string& text, size_t i, size_t lineBegin) {
        const char32_t c = text[i];
        float advance = font_.Measure(c, px_).advance;
        // Kerning counts from the second character of a line, so where the line begins changes the
        // result.
        if (i > lineBegin) advance += font_.Kerning(text[i - 1], c, px_);
        return advance;
    }

    float Width(const std::u32string& text, size_t begin, size_t end) {
        float pen = 0;
        for (size_t i = begin; i < end; ++i) pen += Advance(text, i, begin);
        return pen;
    }

    // Lines of text; maxWidth <= 0 disables wrapping.
    Block Break(const std::u32string& text, float maxWidth) {
        // Greedy breaking: with every advance 10 and maxWidth 30, "aa bb" reaches 30 after the
        // space and the next b would make 40, so the first line ends at the space and the second
        // starts at b.
        Block block;
        // Trailing spaces are dropped before measuring, so they affect neither the widest line nor
        // the alignment.
        const auto finish = [&](size_t begin, size_t end) {
            while (end > begin && IsBreakingSpace(text[end - 1])) --end;
            Line line{begin, end, Width(text, begin, end)};
            block.widest = std::max(block.widest, line.width);
            block.lines.push_back(line);
        };
        size_t paragraph = 0;
        // The <= lets empty text, and text ending in a newline, give a last empty line.
        while (paragraph <= text.size()) {
            size_t paragraphEnd = text.find(U'\n', paragraph);
            if (paragraphEnd == std::u32string::npos) paragraphEnd = text.size();
            size_t lineBegin = paragraph;
            size_t lastSpace = std::u32string::npos;
            float pen = 0;
            size_t i = paragraph;
            while (i < paragraphEnd) {
                const char32_t c = text[i];
                const float advance = Advance(text, i, lineBegin);
                // A space past the limit does not wrap, and the first character of a line is
                // accepted however wide, so the loop keeps advancing.
                if (maxWidth > 0 && !IsBreakingSpace(c) && i > lineBegin &&
                    pen + advance > maxWidth + kEpsilon) {
                    if (lastSpace != std::u32string::npos) {
                        finish(lineBegin, lastSpace);
                        i = lastSpace;
                        while (i < paragraphEnd && IsBreakingSpace(text[i])) ++i;
                    } else {
                        // i stays put: the character that did not fit is measured again as the
                        // first of the new line, without kerning.
                        finish(lineBegin, i);
                        block.brokeWord = true;
                    }
                    lineBegin = i;
                    lastSpace = std::u32string::npos;
                    pen = 0;
                    continue;
                }
                if (IsBreakingSpace(c)) lastSpace = i;
                pen += advance;
                ++i;
            }
            finish(lineBegin, paragraphEnd);
            paragraph = paragraphEnd + 1;
        }
        return block;
    }

  private:
    Font& font_;
    int px_;
};

int PixelSize(int size, float pixelsPerUnit) {
    // A size of 14 at 1.5 pixels per unit gives 21; tiny products are raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
}

// The height in pixels of a block of n lines.
float BlockHeight(const FontMetrics& m, float lineSpacing, size_t n) {
    if (n == 0) return 0;
    // descender is negative, so subtracting it adds: ascender 15, descender -4, lineHeight 20 and
    // spacing 1 give 19 + 40 = 59 for three lines.
    return (m.ascender - m.descender) + static_cast<float>(n - 1) * m.lineHeight * lineSpacing;
}

struct Arranged {
    Block block;
    FontMetrics metrics;
    int px = 1;
    size_t shown = 0;  // lines within the height (all of them with vertical overflow)
    bool fits = true;
};

Arranged Arrange(const std::u32string& text, const TextSettings& s, int size, Rect rect) {
    Arranged a;
    a.px = PixelSize(size, s.pixelsPerUnit);
    a.metrics = s.font->Metrics(a.px);
    const float widthPx = rect.width * s.pixelsPerUnit;
    const float heightPx = rect.height * s.pixelsPerUnit;
    Measurer measurer(*s.font, a.px);
    const bool wrap = s.horizontalOverflow == HorizontalOverflow::Wrap;
    // Break takes 0 as no wrapping, so a rectangle without width is raised to kEpsilon and still
    // wraps.
    a.block = measurer.Break(text, wrap ? std::max(widthPx, kEpsilon) : 0.0f);
    size_t fitting = 0;
    while (fitting < a.block.lines.size() &&
           BlockHeight(a.metrics, s.lineSpacing, fitting + 1) <= heightPx + kEpsilon)
        ++fitting;
    a.shown = s.verticalOverflow == VerticalOverflow::Truncate ? fitting : a.block.lines.size();
    // Judged on the full text even when lines are truncated or may overflow, because the best-fit
    // search relies on it.
    a.fits = fitting == a.block.lines.size() && !a.block.brokeWord &&
             a.block.widest <= widthPx + kEpsilon;
    return a;
}

float AlignX(TextAnchor anchor, float left, float width, float lineWidth) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return left + (width - lineWidth) / 2;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return left + width - lineWidth;
        default:
            return left;
    }
}

// The top of the block of lines (pixels, y up).
float AlignTop(TextAnchor anchor, float bottom, float height, float blockHeight) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            // With bottom 0, height 100 and a block of 40 the top is 70, leaving 30 above and
            // below.
            return bottom + (height + blockHeight) / 2;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return bottom + blockHeight;
        default:
            return bottom + height;
    }
}

}  // namespace

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings, Rect rect,
                            MeshBuilder& mesh) {
    TextLayoutResult result;
    if (!settings.font) return result;
    const std::u32string text = DecodeUtf8(utf8);
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    // A copy carries the corrected scale, so Arrange never multiplies by zero or a negative value.
    TextSettings s = settings;
    s.pixelsPerUnit = ppu;

    int size = std::max(s.fontSize, 1);
    if (s.bestFit) {
        int lo = std::max(1, std::min(s.bestFitMinSize, s.bestFitMaxSize));
        int hi = std::max(lo, std::max(s.bestFitMinSize, s.bestFitMaxSize));
        // If no size fits, the smallest is used.
        size = lo;
        while (lo <= hi) {  // the largest size that fits
            // From 10 to 40 the first try is 25; a fit moves on to 26..40, a miss to 10..24. This
            // relies on larger sizes not fitting once a smaller one fails.
            const int mid = lo + (hi - lo) / 2;
            if (Arrange(text, s, mid, rect).fits) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    const Arranged a = Arrange(text, s, size, rect);
    GlyphAtlas& atlas = s.font->Atlas(a.px);

    // Rasterise every glyph first: packing may grow the atlas and move earlier UVs.
    for (size_t k = 0; k < a.shown; ++k)
        for (size_t i = a.block.lines[k].begin; i < a.block.lines[k].end; ++i)
            if (!HasNoInk(text[i])) atlas.Glyph(text[i]);

    result.fontSize = size;
    result.lineCount = static_cast<int>(a.shown);
    result.fits = a.fits;
    result.texture = &atlas.GetTexture();
    result.atlas = &atlas;
    // Read after the pass above; an earlier value could already be outdated by growth.
    result.atlasGeneration = atlas.Generation();

    const float leftPx = rect.x * ppu, bottomPx = rect.y * ppu;
    const float widthPx = rect.width * ppu, heightPx = rect.height * ppu;
    // Only the shown lines count, so truncated text is aligned by what is visible.
    const float blockPx = BlockHeight(a.metrics, s.lineSpacing, a.shown);
    const float topPx = AlignTop(s.alignment, bottomPx, heightPx, blockPx);
    const Color32 colour = Color32::From(s.color);
    Measurer measurer(*s.font, a.px);
    float widest = 0;

    for (size_t k = 0; k < a.shown; ++k) {
        const Line& line = a.block.lines[k];
        widest = std::max(widest, line.width);
        // Baseline, line start and pen are rounded so that glyph bitmaps land on whole pixels
        // instead of being blended across two.
        const float baseline =
            std::round(topPx - a.metrics.ascender -
                       static_cast<float>(k) * a.metrics.lineHeight * s.lineSpacing);
        const float start = std::round(AlignX(s.alignment, leftPx, widthPx, line.width));
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const float advance = measurer.Advance(text, i, line.begin);
            // Kerning moves this glyph; the advance of the glyph itself moves the next one.
            const float kern = i > line.begin ? s.font->Kerning(text[i - 1], text[i], a.px) : 0;
            pen += kern;
            if (!HasNoInk(text[i])) {
                // Already cached by the first pass, so this cannot grow the atlas in the middle of
                // the mesh.
                const AtlasGlyph& g = atlas.Glyph(text[i]);
                if (g.placed) {
                    // Only the drawn position rounds the pen; pen itself stays fractional, so
                    // rounding errors do not add up along the line.
                    const float x0 =
                        (start + std::round(pen) + static_cast<float>(g.metrics.left)) / ppu;
                    const float x1 = x0 + static_cast<float>(g.metrics.width) / ppu;
                    const float y0 = (baseline + static_cast<float>(g.metrics.top)) / ppu;
                    const float y1 = y0 - static_cast<float>(g.metrics.height) / ppu;
                    const Rect uv = atlas.UV(g);
                    const int base = mesh.currentVertCount();
                    mesh.AddVert({x0, y0, 0}, colour, {uv.x, uv.yMax()});       // top-left
                    mesh.AddVert({x1, y0, 0}, colour, {uv.xMax(), uv.yMax()});  // top-right
                    mesh.AddVert({x1, y1, 0}, colour, {uv.xMax(), uv.y});       // bottom-right
                    mesh.AddVert({x0, y1, 0}, colour, {uv.x, uv.y});            // bottom-left
                    mesh.AddTriangle(base, base + 1, base + 2);
                    mesh.AddTriangle(base + 2, base + 3, base);
                    ++result.quadCount;
                }
            }
            // advance includes kern, which was added above: with a glyph advance of 10 and kern -1
            // the pen moves -1, then 10, 9 in all.
            pen += advance - kern;
        }
    }
    result.extent = {widest / ppu, blockPx / ppu};
    return result;
}

Vec2 PreferredTextSize(std::string_view utf8, const TextSettings& settings, float wrapWidth) {
    if (!settings.font) return {};
    const std::u32string text = DecodeUtf8(utf8);
    const float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1.0f;
    // fontSize is used as it is; best fit and vertical truncation play no part here.
    const int px = PixelSize(std::max(settings.fontSize, 1), ppu);
    Measurer measurer(*settings.font, px);
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap && wrapWidth > 0;
    const Block block = measurer.Break(text, wrap ? wrapWidth * ppu : 0.0f);
    const FontMetrics metrics = settings.font->Metrics(px);
    return {block.widest / ppu,
            BlockHeight(metrics, settings.lineSpacing, block.lines.size()) / ppu};
}

}  // namespace eng
