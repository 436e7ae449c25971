#pragma once
// GlyphAtlas: the glyphs of one font at one pixel size, packed into one texture.
//
// Glyphs are rasterised when first asked for and packed on shelves (rows) with a gap of
// one transparent texel, as white with the coverage in alpha, so a vertex colour tints
// them. The atlas starts at 256 x 256 and doubles (height first, then width, up to 4096 x
// 4096) when full; growing moves the existing glyphs' UVs, so it changes Generation():
// meshes built with an older generation must be rebuilt. Past the largest size new glyphs
// are not added (they draw as nothing; one warning is logged).
// Main-thread use only.

#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Font;

// Where a glyph's bitmap sits relative to the pen and how far the pen moves after it, in
// pixels (y up).
struct GlyphMetrics {
    float advance = 0;  // pen advance
    int left = 0;       // bitmap's left edge from the pen
    int top = 0;        // bitmap's top edge above the baseline
    int width = 0;      // bitmap size
    int height = 0;
};

// A glyph placed in the atlas.
struct AtlasGlyph {
    GlyphMetrics metrics;
    int x = 0, y = 0;     // its bitmap's top-left texel in the atlas (rows top-down)
    bool placed = false;  // false for glyphs without ink (space) or that did not fit
};

class GlyphAtlas {
  public:
    static constexpr int kInitialSize = 256;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas(Font& font, int pixelSize);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    int PixelSize() const { return pixelSize_; }
    // The glyph of c, rasterised and packed when new.
    const AtlasGlyph& Glyph(char32_t c);
    // The UV rectangle of a placed glyph in Texture's convention (v up): x, y the
    // bottom-left UV, width and height its extent.
    Rect UV(const AtlasGlyph& glyph) const;

    // The atlas texture (applied after every change).
    const Texture& GetTexture() const { return texture_; }
    // Changes whenever placed glyphs moved in UV space (the atlas grew).
    std::uint32_t Generation() const { return generation_; }

  private:
    bool Place(int width, int height, int& x, int& y);
    bool Grow();

    Font& font_;
    int pixelSize_;
    Texture texture_{kInitialSize, kInitialSize};
    std::map<char32_t, AtlasGlyph> glyphs_;
    int shelfX_ = 1;       // next free column on the current shelf
    int shelfY_ = 1;       // top row of the current shelf
    int shelfHeight_ = 0;  // tallest glyph on the current shelf
    std::uint32_t generation_ = 0;
    bool fullWarned_ = false;
};

}  // namespace eng
