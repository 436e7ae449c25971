/*
 * Answers measuring and loading requests for one FreeType face. The face has one current size and
 * one glyph slot, so size-dependent work goes through UseSize first, and each glyph load replaces
 * what the slot held. Measure keeps its results per size and character, while the atlases render
 * through LoadGlyph and read the slot themselves.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// FreeType's 26.6 fixed point counts 64ths of a pixel, so 96 gives 1.5.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

}  // namespace

Font::Font(FT_FaceRec_* face, std::string name, std::filesystem::path file)
    : face_(face), name_(std::move(name)), file_(std::move(file)) {}

Font::~Font() {
    atlases_.clear();  // they refer to this font
    if (face_) FT_Done_Face(face_);
}

bool Font::HasKerning() const {
    return FT_HAS_KERNING(face_);
}

void Font::UseSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    if (pixelSize == currentSize_) return;
    // currentSize_ is updated only on success, so a size that failed is tried again next time.
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) == 0)
        currentSize_ = pixelSize;
}

std::uint32_t Font::GlyphIndex(char32_t c) {
    return FT_Get_Char_Index(face_, static_cast<FT_ULong>(c));  // 0: the missing glyph
}

bool Font::LoadGlyph(char32_t c, int pixelSize, bool render) {
    UseSize(pixelSize);
    const FT_Int32 flags = render ? (FT_LOAD_DEFAULT | FT_LOAD_RENDER) : FT_LOAD_DEFAULT;
    return FT_Load_Glyph(face_, GlyphIndex(c), flags) == 0;
}

FontMetrics Font::Metrics(int pixelSize) {
    UseSize(pixelSize);
    const FT_Size_Metrics& m = face_->size->metrics;
    return {FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
}

GlyphMetrics Font::Measure(char32_t c, int pixelSize) {
    // Clamping before the key is built lets sizes 0 and 1 share one entry.
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_pair(pixelSize, c);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    GlyphMetrics metrics;
    if (LoadGlyph(c, pixelSize, false)) {
        const FT_Glyph_Metrics& g = face_->glyph->metrics;
        metrics.advance = FromFixed(face_->glyph->advance.x);
        // Rounded outward: a left bearing of -0.3 becomes -1 and a top bearing of 9.2 becomes 10.
        metrics.left = static_cast<int>(std::floor(FromFixed(g.horiBearingX)));
        metrics.top = static_cast<int>(std::ceil(FromFixed(g.horiBearingY)));
        metrics.width = static_cast<int>(std::ceil(FromFixed(g.width)));
        metrics.height = static_cast<int>(std::ceil(FromFixed(g.height)));
    }
    // A failed load is stored too, as zeros, and is not retried.
    measured_.emplace(key, metrics);
    return metrics;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face_)) return 0.0f;
    UseSize(pixelSize);
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face_, GlyphIndex(left), GlyphIndex(right), FT_KERNING_DEFAULT, &delta) != 0)
        return 0.0f;
    return FromFixed(delta.x);
}

GlyphAtlas& Font::Atlas(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto& atlas = atlases_[pixelSize];
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(*this, pixelSize);
    return *atlas;
}

}  // namespace eng
