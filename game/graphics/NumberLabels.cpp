#include "game/graphics/NumberLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace nb {
namespace {

constexpr std::size_t kGlyphVertices = 6;
constexpr std::size_t kDigits = 10;
// A label fills at most this share of its circle's radius, clear of the region's outline.
constexpr float kCircleFill = 0.9f;

// Least significant first into out; returns the count (0 for a negative number).
std::size_t DigitsInto(int number, std::array<int, 12>& out) {
    if (number < 0) return 0;
    std::size_t n = 0;
    do {
        out[n++] = number % 10;
        number /= 10;
    } while (number > 0);
    return n;
}

// The digits of a glyph stream, each measured once: |g0.x - g1.x| + 1 wide and
// |g0.y - g2.y| + 1 high, so that a label only places and copies quads.
struct DigitTable {
    explicit DigitTable(std::span<const eng::UIVertex> glyphs)
        : count(std::min(kDigits, glyphs.size() / kGlyphVertices)) {
        for (std::size_t d = 0; d < count; ++d) {
            const eng::UIVertex* g = &glyphs[d * kGlyphVertices];
            vertices[d] = g;
            width[d] = std::fabs(g[0].position.x - g[1].position.x) + 1;
            height[d] = std::fabs(g[0].position.y - g[2].position.y) + 1;
        }
    }
    bool Has(int d) const { return d >= 0 && static_cast<std::size_t>(d) < count; }

    std::size_t count;
    std::array<const eng::UIVertex*, kDigits> vertices{};
    std::array<float, kDigits> width{}, height{};
};

// The measures of one label in glyph units: its width and height with the margins, and the
// height of its tallest digit.
struct LabelBox {
    float totalW = 0;
    float maxH = 0;
    float digitH = 0;
};

LabelBox Measure(std::span<const int> digits, const DigitTable& table, const LabelStyle& style) {
    LabelBox box;
    box.totalW = 2 * style.lineSpacing;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto d = static_cast<std::size_t>(digits[i]);
        box.totalW += table.width[d] + (i >= 1 ? style.letterSpacing : 0.0f);
        box.digitH = std::max(box.digitH, table.height[d]);
    }
    box.maxH = box.digitH + 2 * style.lineSpacing;
    return box;
}

// Glyph units to rectangle units for one label; 0 when it is not drawn.
float LabelScale(const Shape& shape, const LabelBox& box, const LabelStyle& style) {
    const float longer = std::max(box.totalW, box.maxH);
    if (!(longer > 0)) return 0;
    if (!(style.pixelsPerUnit > 0))
        return static_cast<float>(
                   std::min(style.maxSize, std::max(style.minSize, shape.numberSize))) /
               longer;
    // The room: the inscribed circle where the label sits on its centre, else the square.
    const float numberSize = static_cast<float>(shape.numberSize);
    const float room = shape.numberSize >= style.minSize
                           ? 2 * kCircleFill * (numberSize / kLabelSquarePerRadius) /
                                 std::hypot(box.totalW, box.maxH)
                           : numberSize / longer;
    const float pixelsPerGlyphUnit = box.digitH * style.pixelsPerUnit;
    if (!(pixelsPerGlyphUnit > 0) || room * pixelsPerGlyphUnit < style.minScreenHeight) return 0;
    return std::min(room, style.maxScreenHeight / pixelsPerGlyphUnit);
}

// Whether every digit has a glyph.
bool HasGlyphs(std::span<const int> digits, const DigitTable& table) {
    if (digits.empty()) return false;
    for (int d : digits)
        if (!table.Has(d)) return false;
    return true;
}

// Lays out one region's label: calls emit(digit, xs, ys) once per digit, most significant
// first, with the six corner positions of its quad. Nothing when the label is too small
// for the view or a digit has no glyph.
template <class Emit>
void LayOutLabel(const Shape& shape, std::span<const int> digits, const DigitTable& table,
                 const PictureFrame& frame, const LabelStyle& style, Emit&& emit) {
    if (!HasGlyphs(digits, table)) return;
    const LabelBox box = Measure(digits, table, style);
    const float scale = LabelScale(shape, box, style);
    if (!(scale > 0)) return;
    const float totalW = box.totalW;

    const eng::Vec3 centre =
        frame.ToLocal({static_cast<float>(shape.numberX), static_cast<float>(shape.numberY)});
    const float cy = centre.y;
    float x = centre.x - totalW * scale / 2 + style.lineSpacing * scale;

    for (std::size_t k = digits.size(); k-- > 0;) {
        const auto d = static_cast<std::size_t>(digits[k]);
        const float hw = scale * table.width[d] * 0.5f;
        const float hh = scale * table.height[d] * 0.5f;
        x += hw;
        const float left = x - hw, right = x + hw, top = cy + hh, bottom = cy - hh;
        // Top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
        const float xs[kGlyphVertices] = {left, right, right, right, left, left};
        const float ys[kGlyphVertices] = {top, top, bottom, bottom, bottom, top};
        emit(d, xs, ys);
        x += hw + scale * style.letterSpacing;
    }
}

// Calls label(shape, digits) for every unfilled region with a palette colour, in order.
template <class Label>
void ForEachLabel(const ShapesData& picture, Label&& label) {
    std::array<int, 12> digits{};
    for (const Shape& s : picture.shapes) {
        if (s.colorIndex < 0 || s.Colored) continue;
        const std::size_t n = DigitsInto(s.colorIndex + 1, digits);
        label(s, std::span<const int>(digits.data(), n));
    }
}

// Appends the quads as full vertices: each a copy of the glyph vertex with x and y moved.
struct StreamSink {
    const DigitTable& table;
    std::vector<eng::UIVertex>& stream;
    void operator()(std::size_t d, const float* xs, const float* ys) const {
        const eng::UIVertex* g = table.vertices[d];
        for (std::size_t v = 0; v < kGlyphVertices; ++v) {
            eng::UIVertex out = g[v];
            out.position.x = xs[v];
            out.position.y = ys[v];
            stream.push_back(out);
        }
    }
};

}  // namespace

std::vector<int> GetDigits(int number) {
    std::array<int, 12> digits{};
    const std::size_t n = DigitsInto(number, digits);
    return {digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(n)};
}

void AppendLabel(const Shape& shape, std::span<const int> digits,
                 const std::vector<eng::UIVertex>& glyphs, std::vector<eng::UIVertex>& stream,
                 const PictureFrame& frame, const LabelStyle& style) {
    const DigitTable table(glyphs);
    LayOutLabel(shape, digits, table, frame, style, StreamSink{table, stream});
}

void BuildLabelStream(const ShapesData& picture, const std::vector<eng::UIVertex>& glyphs,
                      const PictureFrame& frame, const LabelStyle& style,
                      std::vector<eng::UIVertex>& stream) {
    stream.clear();
    const DigitTable table(glyphs);
    ForEachLabel(picture, [&](const Shape& s, std::span<const int> digits) {
        LayOutLabel(s, digits, table, frame, style, StreamSink{table, stream});
    });
}

void BuildLabelMesh(const ShapesData& picture, std::span<const eng::UIVertex> glyphs,
                    const PictureFrame& frame, const LabelStyle& style, eng::MeshBuilder& vh) {
    vh.Clear();
    const DigitTable table(glyphs);
    // The compact form of each glyph's six vertices, made once.
    std::array<std::array<eng::MeshVertex, kGlyphVertices>, kDigits> compact{};
    for (std::size_t d = 0; d < table.count; ++d)
        for (std::size_t v = 0; v < kGlyphVertices; ++v)
            compact[d][v] = eng::MeshVertex::From(table.vertices[d][v]);

    ForEachLabel(picture, [&](const Shape& s, std::span<const int> digits) {
        LayOutLabel(s, digits, table, frame, style,
                    [&](std::size_t d, const float* xs, const float* ys) {
                        const int base = vh.currentVertCount();
                        const std::span<eng::MeshVertex> out = vh.AppendVertices(kGlyphVertices);
                        const std::span<int> indices = vh.AppendIndices(kGlyphVertices);
                        for (std::size_t v = 0; v < kGlyphVertices; ++v) {
                            out[v] = compact[d][v];
                            out[v].position.x = xs[v];
                            out[v].position.y = ys[v];
                            indices[v] = base + static_cast<int>(v);
                        }
                    });
    });
}

int CountShownLabels(const ShapesData& picture, std::span<const eng::UIVertex> glyphs,
                     const LabelStyle& style) {
    const DigitTable table(glyphs);
    int shown = 0;
    ForEachLabel(picture, [&](const Shape& s, std::span<const int> digits) {
        if (HasGlyphs(digits, table) && LabelScale(s, Measure(digits, table, style), style) > 0)
            ++shown;
    });
    return shown;
}

float DrawnLabelHeight(const Shape& shape, std::span<const eng::UIVertex> glyphs,
                       const LabelStyle& style) {
    const DigitTable table(glyphs);
    std::array<int, 12> digits{};
    const std::size_t n = DigitsInto(shape.colorIndex + 1, digits);
    const std::span<const int> label(digits.data(), n);
    if (shape.colorIndex < 0 || !HasGlyphs(label, table)) return 0;
    const LabelBox box = Measure(label, table, style);
    const float height = LabelScale(shape, box, style) * box.digitH;
    return style.pixelsPerUnit > 0 ? height * style.pixelsPerUnit : height;
}

}  // namespace nb
