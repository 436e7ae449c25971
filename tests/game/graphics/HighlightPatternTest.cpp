// The highlight pattern on the real colouring screen: it is tiled once per picture, within
// its texture budget, and fills never make or upload a texture.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/coloring/ColoringController.h"
#include "game/graphics/CanvasGraphic.h"
#include "picture/ShapesData.h"
#include "tests/game/coloring/ScreenWorld.h"

namespace nb {
namespace {

TEST(HighlightPatternTest, FillsNeitherMakeNorUploadATexture) {
    // The pack picture with the most vertices; pattern mode is the fresh-install setting.
    testing::ScreenWorld w(std::filesystem::path(NB_SOURCE_DIR) / "assets", 540, 960);
    nb::ColoringController* test = w.Open("Mandalas/mandala-7");
    ASSERT_TRUE(test && test->shapesData);
    ASSERT_TRUE(test->highlightImage && test->highlightImage->zoneEffect);
    for (int i = 0; i < 3; ++i) w.engine.Step();

    const eng::TextureStats opened = w.renderer->Textures();
    ASSERT_TRUE(test->patternTexture);
    const std::int64_t pattern = w.renderer->GpuBytes(*test->patternTexture);
    EXPECT_GT(pattern, 0) << "the pattern is drawn";
    EXPECT_LE(pattern, 4 * 1024 * 1024) << "the tiled pattern within 4 MB";

    // Fill the regions of the selected colour one by one: each fill narrows the span of
    // the highlighted UVs.
    std::vector<std::int32_t> ids;
    for (const Shape& s : test->shapesData->shapes)
        if (s.colorIndex == test->selectedIndex && !s.Colored) ids.push_back(s.id);
    ASSERT_GE(ids.size(), 5u);
    int filled = 0;
    for (std::size_t k = 0; k + 1 < ids.size() && filled < 8; ++k) {
        eng::Vec2 at;
        if (!test->RegionScreenPoint(ids[k], at)) continue;
        const int before = test->uncoloredShape;
        w.Tap(at);
        filled += test->uncoloredShape < before ? 1 : 0;
    }
    ASSERT_GE(filled, 3) << "the taps filled regions";

    const eng::TextureStats after = w.renderer->Textures();
    EXPECT_EQ(after.created, opened.created) << "no texture made by a fill";
    EXPECT_EQ(after.uploads, opened.uploads) << "no texture uploaded by a fill";
    EXPECT_EQ(after.residentBytes, opened.residentBytes);
}

}  // namespace
}  // namespace nb
