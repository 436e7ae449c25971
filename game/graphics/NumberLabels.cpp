#include "game/graphics/NumberLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace nb {
namespace {

constexpr std::size_t kGlyphVertices = 6;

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

// The glyph quad's measured width and height: |g0.x - g1.x| + 1, |g0.y - g2.y| + 1.
float GlyphWidth(const eng::UIVertex* g) {
    return std::fabs(g[0].position.x - g[1].position.x) + 1;
}
float GlyphHeight(const eng::UIVertex* g) {
    return std::fabs(g[0].position.y - g[2].position.y) + 1;
}

}  // namespace

std::vector<int> GetDigits(int number) {
    std::array<int, 12> digits{};
    const std::size_t n = DigitsInto(number, digits);
    return {digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(n)};
}

void AppendLabel(const Shape& shape, std::span<const int> digits,
                 const std::vector<eng::UIVertex>& glyphs, std::vector<eng::UIVertex>& stream,
                 const PictureFrame& frame, const LabelStyle& style) {
    const float size =
        static_cast<float>(std::min(style.maxSize, std::max(style.minSize, shape.numberSize)));
    if (style.minSizeToShow * 10 > size) return;
    if (digits.empty()) return;
    for (int d : digits)
        if (d < 0 || (static_cast<std::size_t>(d) + 1) * kGlyphVertices > glyphs.size()) return;
    auto glyph = [&](int d) { return &glyphs[static_cast<std::size_t>(d) * kGlyphVertices]; };

    float totalW = 2 * style.lineSpacing;
    float maxH = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const eng::UIVertex* g = glyph(digits[i]);
        totalW += GlyphWidth(g) + (i >= 1 ? style.letterSpacing : 0.0f);
        maxH = std::max(maxH, GlyphHeight(g));
    }
    maxH += 2 * style.lineSpacing;
    const float scale = size / std::max(totalW, maxH);

    const eng::Vec3 centre =
        frame.ToLocal({static_cast<float>(shape.numberX), static_cast<float>(shape.numberY)});
    const float cy = centre.y;
    float x = centre.x - totalW * scale / 2 + style.lineSpacing * scale;

    for (std::size_t k = digits.size(); k-- > 0;) {
        const eng::UIVertex* g = glyph(digits[k]);
        const float hw = scale * GlyphWidth(g) * 0.5f;
        const float hh = scale * GlyphHeight(g) * 0.5f;
        x += hw;
        const float left = x - hw, right = x + hw, top = cy + hh, bottom = cy - hh;
        const float xs[kGlyphVertices] = {left, right, right, right, left, left};
        const float ys[kGlyphVertices] = {top, top, bottom, bottom, bottom, top};
        for (std::size_t v = 0; v < kGlyphVertices; ++v) {
            eng::UIVertex out = g[v];
            out.position.x = xs[v];
            out.position.y = ys[v];
            stream.push_back(out);
        }
        x += hw + scale * style.letterSpacing;
    }
}

void BuildLabelStream(const ShapesData& picture, const std::vector<eng::UIVertex>& glyphs,
                      const PictureFrame& frame, const LabelStyle& style,
                      std::vector<eng::UIVertex>& stream) {
    stream.clear();
    std::array<int, 12> digits{};
    for (const Shape& s : picture.shapes) {
        if (s.colorIndex < 0 || s.Colored) continue;
        const std::size_t n = DigitsInto(s.colorIndex + 1, digits);
        AppendLabel(s, std::span<const int>(digits.data(), n), glyphs, stream, frame, style);
    }
}

int CountShownLabels(const ShapesData& picture, const LabelStyle& style) {
    int shown = 0;
    for (const Shape& s : picture.shapes) {
        if (s.colorIndex < 0 || s.Colored) continue;
        const float size =
            static_cast<float>(std::min(style.maxSize, std::max(style.minSize, s.numberSize)));
        if (style.minSizeToShow * 10 <= size) ++shown;
    }
    return shown;
}

}  // namespace nb
