/*
 * Renders characters on demand and packs their coverage into a shared texture. Glyph looks in the
 * map first; for a new character it has the font render into FreeType's slot, asks Place for a
 * spot, copies the bitmap and applies the texture. Place fills shelves from top to bottom and
 * calls Grow when it runs out of room. Texel positions survive growth but UVs do not, so call UV
 * after all the glyphs needed are in.
 */
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

namespace eng {

GlyphAtlas::GlyphAtlas(Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    texture_.SetFilter(FilterMode::Bilinear);
    // White with zero coverage everywhere, so bilinear blends at glyph edges stay white.
    texture_.SetPixels(Image(kInitialSize, kInitialSize, Color32{255, 255, 255, 0}));
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;

    AtlasGlyph glyph;
    // Measure may load the glyph unrendered into the same slot, so it has to run before LoadGlyph
    // renders.
    glyph.metrics.advance = font_.Measure(c, pixelSize_).advance;
    if (font_.LoadGlyph(c, pixelSize_, true)) {
        const FT_GlyphSlot slot = font_.face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.metrics.left = slot->bitmap_left;
        glyph.metrics.top = slot->bitmap_top;
        glyph.metrics.width = static_cast<int>(bitmap.width);
        glyph.metrics.height = static_cast<int>(bitmap.rows);
        const bool gray =
            bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        if (gray && bitmap.width > 0 && bitmap.rows > 0 &&
            Place(glyph.metrics.width, glyph.metrics.height, glyph.x, glyph.y)) {
            Image& pixels = texture_.EditPixels();
            for (int row = 0; row < glyph.metrics.height; ++row) {
                // pitch may be negative (bottom-up bitmaps); buffer + row * pitch is row `row`.
                const unsigned char* src =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (int col = 0; col < glyph.metrics.width; ++col) {
                    std::uint8_t coverage;
                    // Mono rows pack eight texels to a byte, highest bit first: column 10 tests
                    // bit 0x20 of byte 1.
                    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                        coverage = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
                    else
                        coverage = src[col];
                    pixels.Set(glyph.x + col, glyph.y + row, {255, 255, 255, coverage});
                }
            }
            glyph.placed = true;
            texture_.Apply();
        }
    }
    // Stored even when rendering or placing failed, so the character is not tried again.
    return glyphs_.emplace(c, glyph).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    for (;;) {
        const int w = texture_.Width(), h = texture_.Height();
        // One texel is kept free on both sides, so a 256-texel atlas takes glyphs up to 254 wide.
        if (width + 2 > w) {
            if (!Grow()) break;
            continue;
        }
        // With shelfX_ at 200, a glyph 60 wide needs 261 columns and moves to the next shelf of a
        // 256-texel atlas.
        if (shelfX_ + width + 1 > w) {  // next shelf
            shelfY_ += shelfHeight_ + 1;
            shelfX_ = 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + height + 1 > h) {
            if (!Grow()) break;
            continue;
        }
        x = shelfX_;
        y = shelfY_;
        shelfX_ += width + 1;
        shelfHeight_ = std::max(shelfHeight_, height);
        return true;
    }
    if (!fullWarned_) {
        fullWarned_ = true;
        Log::Warning("[GlyphAtlas] the atlas of " + font_.Name() + " at " +
                     std::to_string(pixelSize_) +
                     " px is full; further new characters are not drawn");
    }
    return false;
}

bool GlyphAtlas::Grow() {
    const int w = texture_.Width(), h = texture_.Height();
    int newW = w, newH = h;
    if (h < kMaxSize)
        newH = h * 2;
    else if (w < kMaxSize)
        newW = w * 2;
    else
        return false;
    Image grown(newW, newH, Color32{255, 255, 255, 0});
    const Image& old = texture_.Pixels();
    // Copied row by row, because a wider image has a longer stride; 4 is the bytes per texel.
    for (int row = 0; row < h; ++row)
        std::copy_n(old.rgba.begin() + static_cast<std::ptrdiff_t>(row) * w * 4, w * 4,
                    grown.rgba.begin() + static_cast<std::ptrdiff_t>(row) * newW * 4);
    texture_.SetPixels(std::move(grown));
    ++generation_;
    return true;
}

Rect GlyphAtlas::UV(const AtlasGlyph& glyph) const {
    const float w = static_cast<float>(texture_.Width());
    const float h = static_cast<float>(texture_.Height());
    const float u0 = static_cast<float>(glyph.x) / w;
    // Rows count down while v counts up: a glyph at y 1 with height 63 in 256 rows has its bottom
    // at 1 - 64/256 = 0.75.
    const float vBottom = 1.0f - static_cast<float>(glyph.y + glyph.metrics.height) / h;
    return {u0, vBottom, static_cast<float>(glyph.metrics.width) / w,
            static_cast<float>(glyph.metrics.height) / h};
}

}  // namespace eng
