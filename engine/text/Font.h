#pragma once
// Font: one font file opened with FreeType, measured and rasterised at any pixel size.
//
// Fonts are made and owned by a FontLibrary; graphics refer to them by Handle<Font>. Every
// pixel size has its own glyph atlas (GlyphAtlas), made when first asked for.
// Sizes are whole pixels (at least 1); lengths are pixels, y up.
// Main-thread use only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/WeakRef.h"
#include "engine/text/GlyphAtlas.h"

struct FT_FaceRec_;

namespace eng {

// Vertical metrics of a font at one pixel size.
struct FontMetrics {
    float ascender = 0;    // from the baseline up to the top of the tallest glyphs
    float descender = 0;   // from the baseline down to the bottom of the lowest (negative)
    float lineHeight = 0;  // baseline-to-baseline distance the font asks for
};

class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // The font has a 'kern' table (FreeType reads it; GPOS-only kerning is not applied).
    bool HasKerning() const;

    FontMetrics Metrics(int pixelSize);
    // Pen advance and bitmap box of c at pixelSize, without rasterising it. A character the
    // font lacks measures as its missing-glyph box.
    GlyphMetrics Measure(char32_t c, int pixelSize);
    // The kerning adjustment between left and right at pixelSize (0 without a kern table).
    float Kerning(char32_t left, char32_t right, int pixelSize);
    // The atlas of pixelSize, made when first asked for.
    GlyphAtlas& Atlas(int pixelSize);

    // Expires when the font is deleted.
    WeakRef Watch() const { return lifetime_.Watch(); }

  private:
    friend class FontLibrary;
    friend class GlyphAtlas;
    Font(FT_FaceRec_* face, std::string name, std::filesystem::path file);
    // Makes pixelSize the face's current size.
    void UseSize(int pixelSize);
    // Loads c's glyph into the face's glyph slot at pixelSize (rendered when render); false
    // when FreeType fails.
    bool LoadGlyph(char32_t c, int pixelSize, bool render);
    std::uint32_t GlyphIndex(char32_t c);

    FT_FaceRec_* face_ = nullptr;
    std::string name_;
    std::filesystem::path file_;
    int currentSize_ = 0;
    std::map<std::pair<int, char32_t>, GlyphMetrics> measured_;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
    Lifetime lifetime_;
};

}  // namespace eng
