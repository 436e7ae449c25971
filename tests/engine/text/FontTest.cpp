// Fonts: finding them, failing clearly, metrics and kerning, and the glyph atlas.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/Files.h"
#include "engine/text/FontLibrary.h"
#include "tests/engine/text/TextFixtures.h"

namespace eng {
namespace {

using FontTest = testing::TextTest;

TEST(FontLibrary, FindsTheGamesSystemFonts) {
    FontLibrary fonts;
    for (std::string_view file :
         {system_fonts::kDejaVuSans, system_fonts::kComfortaa, system_fonts::kComfortaaBold}) {
        const auto loaded = fonts.LoadSystemFont(file);
        ASSERT_TRUE(loaded) << loaded.error();
        EXPECT_EQ((*loaded)->File().filename(), file);
    }
    // Find takes the file name without its extension, so this checks that loading also registered
    // the font under that name.
    EXPECT_NE(fonts.Find("Comfortaa-Regular"), nullptr);
    // The same file again is the same font.
    EXPECT_EQ(fonts.LoadSystemFont(system_fonts::kComfortaa).value(),
              fonts.Find("Comfortaa-Regular"));
}

TEST(FontLibrary, MissingOrBrokenFontsAreErrorResults) {
    FontLibrary fonts;
    const auto missing = fonts.LoadSystemFont("Comfortaa-Heavy.ttf");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("Comfortaa-Heavy.ttf"), std::string::npos) << missing.error();
    EXPECT_NE(missing.error().find("fonts-comfortaa"), std::string::npos) << missing.error();

    const auto noFile = fonts.Load("/nonexistent/font.ttf");
    EXPECT_FALSE(noFile);
    EXPECT_NE(noFile.error().find("/nonexistent/font.ttf"), std::string::npos);

    // The process id in the name keeps test runs going on at the same time from writing and
    // removing one another's file.
    const std::filesystem::path junk = std::filesystem::temp_directory_path() /
                                       ("nb-not-a-font-" + std::to_string(::getpid()) + ".ttf");
    ASSERT_TRUE(WriteFileAtomic(junk, std::string_view("this is not a font")));
    const auto notAFont = fonts.Load(junk);
    std::filesystem::remove(junk);
    EXPECT_FALSE(notAFont);
    EXPECT_NE(notAFont.error().find(junk.string()), std::string::npos) << notAFont.error();
    // A failed load must leave nothing behind in the library under the file's name.
    EXPECT_EQ(fonts.Find(junk.stem().string()), nullptr);
}

TEST_F(FontTest, MetricsScaleWithSizeAndDejaVuKerns) {
    const FontMetrics small = font->Metrics(20);
    const FontMetrics large = font->Metrics(40);
    EXPECT_GT(small.ascender, 0);
    EXPECT_LT(small.descender, 0);
    EXPECT_NEAR(large.lineHeight, 2 * small.lineHeight, 2);
    EXPECT_NEAR(font->Measure(U'M', 40).advance, 2 * font->Measure(U'M', 20).advance, 1.5f);

    // Without kerning data the A-V check below could not pass, so the test stops here and shows
    // the real cause.
    ASSERT_TRUE(font->HasKerning());
    EXPECT_LT(font->Kerning(U'A', U'V', 40), 0);  // "AV" sits tighter than its advances
    EXPECT_EQ(font->Kerning(U'H', U'H', 40), 0);
}

TEST_F(FontTest, AtlasPacksGlyphsApartAndGrowsWithANewGeneration) {
    GlyphAtlas& atlas = font->Atlas(48);
    EXPECT_EQ(&atlas, &font->Atlas(48));
    EXPECT_FALSE(atlas.Glyph(U' ').placed);  // no ink, no texels
    // Copied, not held by reference, because this position from before the atlas grows is compared
    // with the one after.
    const AtlasGlyph a = atlas.Glyph(U'A');
    ASSERT_TRUE(a.placed);
    EXPECT_GT(a.metrics.width, 20);

    // Enough large glyphs to overflow 256 x 256.
    const std::uint32_t before = atlas.Generation();
    // Each placed glyph must have a corner of its own. Corners from before and after growth can
    // share one set because growth leaves glyphs where they are.
    std::set<std::pair<int, int>> corners;
    // To fit in 65536 texels, these 94 characters would have to average under 698 each, about 26 x
    // 26.
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        const AtlasGlyph& g = atlas.Glyph(c);
        if (g.placed) {
            EXPECT_TRUE(corners.insert({g.x, g.y}).second) << "overlap at " << char(c);
        }
    }
    EXPECT_GT(atlas.Generation(), before);
    EXPECT_GT(atlas.GetTexture().Height(), GlyphAtlas::kInitialSize);

    // 'A' kept its texels; its UV follows the new size (v up from the bottom).
    const AtlasGlyph& again = atlas.Glyph(U'A');
    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(again.y, a.y);
    const Rect uv = atlas.UV(again);
    const float h = static_cast<float>(atlas.GetTexture().Height());
    // y counts rows down from the top, so growth changes v though y stays: a glyph at y 64 has its
    // top at v 0.75 in a 256-high texture and at 0.875 in a 512-high one.
    EXPECT_FLOAT_EQ(uv.yMax(), 1.0f - static_cast<float>(again.y) / h);
    // Counting texels with some alpha inside the box of 'A' shows that growth carried the pixels
    // over, not just the coordinates.
    int ink = 0;
    const Image& pixels = atlas.GetTexture().Pixels();
    for (int y = again.y; y < again.y + again.metrics.height; ++y)
        for (int x = again.x; x < again.x + again.metrics.width; ++x) ink += pixels.At(x, y).a > 0;
    EXPECT_GT(ink, 50);
}

}  // namespace
}  // namespace eng
