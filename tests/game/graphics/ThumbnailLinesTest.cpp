// The lines of a thumbnail drawn by the software renderer: a gap between regions far
// narrower than a pixel stays one even, unbroken soft line.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Renderer.h"
#include "game/graphics/ThumbnailGraphic.h"
#include "tests/engine/ui/UiWorld.h"

namespace nb {
namespace {

using eng::testing::UiWorld;

// 1000 x 1000 pixels: two triangles that share the picture's diagonal but for a gap 3
// pixels wide across, a few tenths of a pixel at thumbnail size.
std::shared_ptr<ShapesData> DiagonalGap() {
    auto p = std::make_shared<ShapesData>();
    p->imageWidth = 1000;
    p->imageHeight = 1000;
    Shape below;
    below.bounds = Shape::ShapeBounds(0, 0, 1000, 1000);
    below.vertices = {{1.5f, 0}, {1000, 0}, {1000, 998.5f}};
    below.triangles = {0, 1, 2};
    Shape above;
    above.id = 1;
    above.bounds = Shape::ShapeBounds(0, 0, 1000, 1000);
    above.vertices = {{0, 1.5f}, {998.5f, 1000}, {0, 1000}};
    above.triangles = {0, 1, 2};
    p->shapes = {below, above};
    return p;
}

TEST(ThumbnailLinesTest, AGapNarrowerThanAPixelIsAnEvenUnbrokenLine) {
    constexpr int kWidth = 100, kHeight = 70;  // not square: the line meets pixel centres unevenly
    UiWorld w;
    auto& image = w.AddBox("Thumb", kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight)
                      .gameObject()
                      .AddComponent<ThumbnailGraphic>();
    image.Setup(DiagonalGap(), false);
    image.Rebuild();

    auto renderer = eng::Renderer::CreateHeadless(kWidth, kHeight);
    ASSERT_TRUE(renderer) << renderer.error();
    renderer.value()->Clear({1, 1, 1, 1});
    renderer.value()->DrawMesh(image.Mesh(),
                               eng::Affine::TRS({kWidth / 2.0f, kHeight / 2.0f, 0}, 0, {1, 1, 1}));
    auto frame = renderer.value()->ReadPixels();
    ASSERT_TRUE(frame) << frame.error();
    const eng::Image& pixels = frame.value();

    // Every row away from the corners crosses the line: its darkest pixel is grey (neither
    // white, a break, nor black, a dot where the gap happens to cover a pixel centre), and
    // the ink across the line stays about the same from row to row.
    int minInk = 255 * kWidth, maxInk = 0;
    for (int row = 5; row < kHeight - 5; ++row) {
        int darkest = 255, ink = 0;
        for (int x = 0; x < kWidth; ++x) {
            const int v = pixels.rgba[static_cast<std::size_t>((row * kWidth + x) * 4)];
            darkest = std::min(darkest, v);
            ink += 255 - v;
        }
        EXPECT_LT(darkest, 215) << "row " << row << ": the line breaks";
        EXPECT_GT(darkest, 60) << "row " << row << ": a black dot";
        minInk = std::min(minInk, ink);
        maxInk = std::max(maxInk, ink);
    }
    EXPECT_LT(maxInk, 2 * minInk) << "the line's weight varies from row to row";
}

}  // namespace
}  // namespace nb
