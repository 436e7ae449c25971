// Text layout: the quads the game reads back, where the ink lands on a real render, wrapping
// and truncation, best fit, kerning and crisp scaling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/TextFixtures.h"

namespace eng {
namespace {

using TextLayoutTest = testing::TextTest;

// The box around every pixel with ink (red above 40) of a frame, in y-up pixels.
struct InkBox {
    int count = 0;
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;  // inclusive pixel indices
};

class Canvas {
  public:
    Canvas(int width, int height) {
        auto created = Renderer::CreateHeadless(width, height);
        EXPECT_TRUE(created) << created.error();
        renderer_ = std::move(created).value();
        renderer_->Clear(Color::Black());
    }
    void Draw(const MeshBuilder& mesh, const TextLayoutResult& result) {
        renderer_->DrawMesh(mesh, Affine{}, {.texture = result.texture});
    }
    // Ink inside rect (counted and boxed) and ink outside it (counted).
    std::pair<InkBox, int> Ink(Rect rect) {
        const Image frame = *renderer_->ReadPixels();
        InkBox box;
        int outside = 0;
        for (int row = 0; row < frame.height; ++row)
            for (int x = 0; x < frame.width; ++x) {
                if (frame.At(x, row).r <= 40) continue;
                const int y = frame.height - 1 - row;
                const bool inside =
                    x >= rect.x && x < rect.xMax() && y >= rect.y && y < rect.yMax();
                if (!inside) {
                    ++outside;
                    continue;
                }
                ++box.count;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
        return {box, outside};
    }

  private:
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(TextLayoutTest, EachVisibleCharacterIsOneQuadOfSixVerticesInReadingOrder) {
    TextSettings settings{.font = font, .fontSize = 24, .color = Color::White()};
    MeshBuilder mesh;
    const TextLayoutResult result = LayoutText("4 7\t1", settings, {0, 0, 200, 40}, mesh);
    EXPECT_EQ(result.quadCount, 3);  // the space and the tab add none
    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 18u);
    float previousLeft = -1;
    for (size_t q = 0; q < 3; ++q) {
        SCOPED_TRACE(q);
        const UIVertex* v = &stream[q * 6];
        const Vec3 tl = v[0].position, tr = v[1].position, br = v[2].position;
        const Vec3 bl = v[4].position;
        EXPECT_EQ(tl.y, tr.y);
        EXPECT_EQ(br.y, bl.y);
        EXPECT_GT(tl.y, bl.y);  // top above bottom (y up)
        EXPECT_EQ(tr.x, br.x);
        EXPECT_EQ(tl.x, bl.x);
        EXPECT_GT(tr.x, tl.x);
        EXPECT_EQ(v[3], v[2]);
        EXPECT_EQ(v[5], v[0]);
        // UVs: top-left has the smallest u and the largest v.
        EXPECT_LT(v[0].uv0.x, v[1].uv0.x);
        EXPECT_GT(v[0].uv0.y, v[2].uv0.y);
        EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
        EXPECT_GT(tl.x, previousLeft);  // characters run left to right
        previousLeft = tl.x;
    }
}

TEST_F(TextLayoutTest, InkStaysInsideTheRectangleAtEveryAlignment) {
    const Rect rect{20, 16, 160, 48};
    struct Case {
        TextAnchor anchor;
        int horizontal;  // -1 left, 0 centre, 1 right
        int vertical;    // -1 lower, 0 middle, 1 upper
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, 1},  {TextAnchor::UpperCenter, 0, 1},
        {TextAnchor::MiddleLeft, -1, 0}, {TextAnchor::MiddleCenter, 0, 0},
        {TextAnchor::LowerRight, 1, -1}, {TextAnchor::MiddleRight, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        Canvas canvas(200, 80);
        MeshBuilder mesh;
        TextSettings settings{
            .font = font, .fontSize = 20, .color = Color::White(), .alignment = c.anchor};
        const TextLayoutResult result = LayoutText("Hello", settings, rect, mesh);
        EXPECT_TRUE(result.fits);
        canvas.Draw(mesh, result);
        const auto [box, outside] = canvas.Ink(rect);
        EXPECT_EQ(outside, 0);
        EXPECT_GT(box.count, 80);
        const float inkCentreX = (box.left + box.right + 1) / 2.0f;
        const float inkCentreY = (box.bottom + box.top + 1) / 2.0f;
        if (c.horizontal < 0) {
            EXPECT_LE(box.left - rect.x, 3);
        }
        if (c.horizontal > 0) {
            EXPECT_LE(rect.xMax() - (box.right + 1), 3);
        }
        if (c.horizontal == 0) {
            EXPECT_NEAR(inkCentreX, rect.center().x, 1.5f);
        }
        // The block runs from the ascender to the descender: "Hello" has no descender, so
        // its ink sits a few pixels above a lower edge; its caps reach near the top.
        if (c.vertical > 0) {
            EXPECT_LE(rect.yMax() - (box.top + 1), 5);
        }
        if (c.vertical < 0) {
            EXPECT_LE(box.bottom - rect.y, 7);
        }
        if (c.vertical == 0) {
            EXPECT_NEAR(inkCentreY, rect.center().y, 4.0f);
        }
    }
}

TEST_F(TextLayoutTest, WrapsAtWordsAndTruncatesLinesThatDoNotFit) {
    TextSettings settings{.font = font, .fontSize = 20};
    const float lineHeight = font->Metrics(20).lineHeight;
    const float wordsWidth = PreferredTextSize("one two", settings).x;
    const Rect twoLines{0, 0, wordsWidth + 2, 3 * lineHeight};

    MeshBuilder mesh;
    TextLayoutResult result = LayoutText("one two three", settings, twoLines, mesh);
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_EQ(result.quadCount, 11);
    EXPECT_TRUE(result.fits);
    EXPECT_LE(result.extent.x, twoLines.width);

    // Only one line fits the height: the second is left out, or kept with overflow.
    const Rect oneLine{0, 0, wordsWidth + 2, lineHeight + 2};
    mesh.Clear();
    result = LayoutText("one two three", settings, oneLine, mesh);
    EXPECT_EQ(result.lineCount, 1);
    EXPECT_EQ(result.quadCount, 6);
    EXPECT_FALSE(result.fits);
    settings.verticalOverflow = VerticalOverflow::Overflow;
    mesh.Clear();
    EXPECT_EQ(LayoutText("one two three", settings, oneLine, mesh).quadCount, 11);

    // Line breaks always break; without wrapping a long line runs on.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    mesh.Clear();
    result = LayoutText("one two three\nfour", settings, oneLine, mesh);
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_GT(result.extent.x, oneLine.width);
    EXPECT_FALSE(result.fits);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const std::string text = "Colour every region of the picture";
    TextSettings settings{.font = font,
                          .fontSize = 30,
                          .color = Color::White(),
                          .bestFit = true,
                          .bestFitMinSize = 8,
                          .bestFitMaxSize = 60};
    const Rect rect{10, 10, 180, 50};

    Canvas canvas(200, 70);
    MeshBuilder mesh;
    const TextLayoutResult result = LayoutText(text, settings, rect, mesh);
    EXPECT_TRUE(result.fits);
    EXPECT_GT(result.fontSize, 8);
    EXPECT_LT(result.fontSize, 30);  // shrunk below the plain size
    EXPECT_EQ(result.quadCount, 29);
    canvas.Draw(mesh, result);
    EXPECT_EQ(canvas.Ink(rect).second, 0);

    // One size more would not fit.
    TextSettings bigger = settings;
    bigger.bestFit = false;
    bigger.fontSize = result.fontSize + 1;
    MeshBuilder scratch;
    EXPECT_FALSE(LayoutText(text, bigger, rect, scratch).fits);

    // A short word grows to the maximum; an impossible fit takes the minimum.
    scratch.Clear();
    EXPECT_EQ(LayoutText("7", settings, {0, 0, 200, 200}, scratch).fontSize, 60);
    scratch.Clear();
    const TextLayoutResult tiny = LayoutText(text, settings, {0, 0, 20, 5}, scratch);
    EXPECT_EQ(tiny.fontSize, 8);
    EXPECT_FALSE(tiny.fits);
}

TEST_F(TextLayoutTest, KerningTightensPairsAndScaledTextIsRasterisedAtScreenSize) {
    TextSettings settings{.font = font, .fontSize = 40};
    const float apart = font->Measure(U'A', 40).advance + font->Measure(U'V', 40).advance;
    EXPECT_LT(PreferredTextSize("AV", settings).x, apart - 1);

    // 10 units at 2 pixels per unit: glyphs come from the 20 px atlas, in units the text
    // measures about as 10 px text does.
    settings.fontSize = 10;
    settings.pixelsPerUnit = 2;
    MeshBuilder mesh;
    const TextLayoutResult scaled = LayoutText("Numbers", settings, {0, 0, 100, 20}, mesh);
    ASSERT_NE(scaled.atlas, nullptr);
    EXPECT_EQ(scaled.atlas->PixelSize(), 20);
    settings.pixelsPerUnit = 1;
    const Vec2 plain = PreferredTextSize("Numbers", settings);
    EXPECT_NEAR(scaled.extent.x, plain.x, 2.0f);
}

TEST(TextLayout, WithoutAFontLaysOutNothing) {
    MeshBuilder mesh;
    const TextLayoutResult result = LayoutText("text", TextSettings{}, {0, 0, 10, 10}, mesh);
    EXPECT_EQ(result.quadCount, 0);
    EXPECT_EQ(result.texture, nullptr);
    EXPECT_EQ(mesh.currentVertCount(), 0);
}

}  // namespace
}  // namespace eng
